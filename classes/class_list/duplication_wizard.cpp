#include "classes/class_list/duplication_wizard.h"

#include "classes/activations.h"
#include "platform/db/transaction.h"

namespace {

constexpr int alreadyPresent = -1;

const ClassDuplicationWizard::Wording wording{
    .caption = "Duplicazione Classi",
    .yearHeading = "Anno scolastico in cui duplicare le classi",
    .notDuplicated = "Classi non duplicate perchè già presenti: ",
};

} // namespace

TfmqrlClassiClone::TfmqrlClassiClone(QWidget *parent, const QComboBox &years)
    : ClassDuplicationWizard(parent, wording, years)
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

bool TfmqrlClassiClone::Duplicate(int iClsId)
{
    TZySQLConnection &connection = *dmqrlDataSets->SQLConnection;
    TZyTransaction transaction(connection);
    if (!transaction.StartTransaction())
        return true; // skipped, but not for being present
    const Record copy = ExecProc(connection, "PQRL_CLONECLASSE", {{"iAnsId", TargetYear()}, {"iClsId", iClsId}});
    transaction.Commit();
    return copy["iNewClsId"] != alreadyPresent;
}
