#include "classes/class_list/duplication_wizard.h"

#include "classes/activations.h"
#include "platform/controls/cursor.h"
#include "platform/db/transaction.h"

namespace {
constexpr int alreadyPresent = -1;
}

TfmqrlClassiClone::TfmqrlClassiClone(QWidget *parent)
    : TfmZyWizard(parent, "Duplicazione Classi"), cbNewAnno(new TZyComboBox(this, "cbNewAnno")),
      clSelectClassi(new TZyCheckList(this, "clSelectClassi"))
{
    HelpFile = qrlFileHelp;
    HelpContext = 12;

    QVBoxLayout *classesPage = AddPage("tsClassi");
    classesPage->addWidget(Heading("Selezionare le classi da duplicare"));
    classesPage->addWidget(SelectionBar("xoaSelect", *clSelectClassi,
                                        {{{"obSelectAll", {}, "Seleziona tutte le classi"},
                                          {"obDeSelectAll", {}, "Deseleziona tutte le classi"},
                                          {"obSelectInvert", {}, "Inverte la selezione delle classi"}}}));
    classesPage->addWidget(clSelectClassi);

    QVBoxLayout *yearPage = AddPage("tsAnno");
    yearPage->addWidget(Heading("Anno scolastico in cui duplicare le classi"));
    yearPage->addWidget(cbNewAnno, 0, Qt::AlignLeft);
    yearPage->addStretch();

    clSelectClassi->OnClickCheck.Add(this, &TfmqrlClassiClone::CheckButtons);
    cbNewAnno->OnChange.Add(this, &TfmqrlClassiClone::CheckButtons);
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

void TfmqrlClassiClone::CheckButtons()
{
    TfmZyWizard::CheckButtons();
    if (clSelectClassi->CheckedItems().empty())
        buNext->setEnabled(false);
    if (!cbNewAnno->SelectedId())
        buOk->setEnabled(false);
}

bool TfmqrlClassiClone::FormCloseQuery()
{
    if (Result() != mrOk)
        return true;
    if (!Confirm("Confermi la duplicazione ?"))
        return false;
    if (const QString notDuplicated = DuplicateClasses(); !notDuplicated.isEmpty())
        Warn("Classi non duplicate perchè già presenti: \r\n\r\n" + notDuplicated);
    return true;
}

/// Each class is a transaction of its own: an error leaves those before it duplicated.
QString TfmqrlClassiClone::DuplicateClasses() const
{
    const WaitCursor wait;
    TZySQLConnection &connection = *dmqrlDataSets->SQLConnection;
    QString notDuplicated;
    for (const auto &[iClsId, text] : clSelectClassi->CheckedItems()) {
        TZyTransaction transaction(connection);
        if (!transaction.StartTransaction())
            continue;
        const Record copy =
            ExecProc(connection, "PQRL_CLONECLASSE", {{"iAnsId", cbNewAnno->currentData()}, {"iClsId", iClsId}});
        transaction.Commit();
        if (copy["iNewClsId"] == alreadyPresent)
            notDuplicated += text + "\r\n";
    }
    return notDuplicated;
}
