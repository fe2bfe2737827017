#include "classes/class_list/duplication_wizard.h"

#include "classes/activations.h"
#include "platform/data/door.h"

namespace {

constexpr int alreadyPresent = -1;

/// The class of the target year that stands for the same one, as the duplication itself looks for it.
const auto counterpartSql = "SELECT iFoundClsId FROM PQrl_FindClasse(:iAnsId, :iClsId)";

const ClassDuplicationWizard::Wording wording{
    .caption = "Duplicazione Classi",
    .yearHeading = "Anno scolastico in cui duplicare le classi",
    .notDuplicated = "Classi non duplicate perchè già presenti: ",
};

} // namespace

TfmqrlClassiClone::TfmqrlClassiClone(QWidget *parent, const QComboBox &years)
    : ClassDuplicationWizard(parent, wording, years, *dmqrlDataSets->SQLConnection)
{
    setObjectName("fmqrlClassiClone");
    HelpFile = qrlFileHelp;
    HelpContext = 12;
}

void TfmqrlClassiClone::SetDataSetClassi(TZyDataSet &classes)
{
    for (const Record &row : classes.Rows()) {
        const QString text = QString("%1%2 %3 %4")
                                 .arg(row["sAcsSDesc"].toString(), row["sSezLDesc"].toString(),
                                      row["sIndLDesc"].toString(), row["sSedMecCod"].toString());
        clSelectClassi->Add({ToInteger(row["iClsId"]), text}, true);
    }
}

bool TfmqrlClassiClone::Duplicate(Write &write, int iClsId)
{
    TZySQLConnection &connection = *dmqrlDataSets->SQLConnection;
    const TZyFieldValue inputs{{"iAnsId", TargetYear()}, {"iClsId", iClsId}};
    // The procedure would leave such a class alone too, but as a write that leaves no trace of what it wrote.
    if (!SelectValue(connection, counterpartSql, inputs).isNull())
        return false;
    const QVariant copy = ExecProc(connection, "PQRL_CLONECLASSE", inputs)["iNewClsId"];
    if (copy == alreadyPresent)
        return false;
    write.Inserted("TCls_Classi", {{"iClsId", copy}});
    return true;
}

QString TfmqrlClassiClone::Attempt(int iClsId) const
{
    return QString("clone class %1 into year %2").arg(iClsId).arg(TargetYear());
}
