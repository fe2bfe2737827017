#include "sessions/assignment/duplication_wizard.h"

#include "platform/controls/cursor.h"
#include "sessions/assignment/assignments.h"
#include "sessions/assignment/session_lists.h"

TfmqrsCloneClsMatCmp::TfmqrsCloneClsMatCmp(QWidget *parent, int sourceSession, const QComboBox &years)
    : TfmZyWizard(parent, "Duplicazione Classi/Materie/Componenti"), OldiAnsSesDwgId(sourceSession)
{
    CreateClassesPage();
    CreateTargetPage();
    cbNewAnno->AssignItems(years);
    cbNewAnno->setCurrentIndex(years.currentIndex() + 1);
    LoadTargetSessions();
}

void TfmqrsCloneClsMatCmp::CheckButtons()
{
    TfmZyWizard::CheckButtons();
    if (clSelectClassi->CheckedItems().empty())
        buNext->setEnabled(false);
    if (TargetSession() == 0)
        buOk->setEnabled(false);
}

bool TfmqrsCloneClsMatCmp::FormCloseQuery()
{
    if (Result() != mrOk)
        return true;
    if (!Confirm("Confermi la duplicazione ?"))
        return false;
    if (const QString NotClonedList = ExecuteClone(); !NotClonedList.isEmpty())
        Warn("Classi non duplicate perchè non presenti nel nuovo anno scolastico: \r\n\r\n" + NotClonedList);
    return true;
}

void TfmqrsCloneClsMatCmp::CreateClassesPage()
{
    clSelectClassi = new TZyCheckList(this, "clSelectClassi");
    for (const Record &row : ClassesOfSession(OldiAnsSesDwgId))
        clSelectClassi->Add({ToInteger(row["iClsId"]), row["sClsDesc"].toString()}, true);
    clSelectClassi->OnClickCheck.Add(this, &TfmqrsCloneClsMatCmp::CheckButtons);

    QVBoxLayout *page = AddPage("tsSelectClassi");
    page->addWidget(Heading("Selezionare le classi da duplicare"));
    page->addWidget(SelectionBar("xoaSelect", *clSelectClassi,
                                 {{{"obSelectAll", {}, "Seleziona tutte le classi"},
                                   {"obDeSelectAll", {}, "Deseleziona tutte le classi"},
                                   {"obSelectInvert", {}, "Inverte la selezione delle classi"}}}));
    page->addWidget(clSelectClassi);
}

void TfmqrsCloneClsMatCmp::CreateTargetPage()
{
    cbNewAnno = new TZyComboBox(this, "cbNewAnno");
    cbNewAnno->OnChange.Add(this, &TfmqrsCloneClsMatCmp::LoadTargetSessions);
    cbNewSessione = new TZyComboBox(this, "cbNewSessione");
    cbNewSessione->OnChange.Add(this, &TfmqrsCloneClsMatCmp::CheckButtons);

    QVBoxLayout *page = AddPage("tsSelectAnno");
    page->addWidget(Heading("Anno scolastico in cui duplicare le classi/materie/componenti"));
    page->addWidget(cbNewAnno);
    page->addSpacing(12);
    page->addWidget(Heading("Sessione in cui duplicare le classi/materie/componenti"));
    page->addWidget(cbNewSessione);
    page->addStretch();
}

void TfmqrsCloneClsMatCmp::LoadTargetSessions()
{
    LoadSessioni(*cbNewSessione, TargetYear());
    CheckButtons();
}

QString TfmqrsCloneClsMatCmp::ExecuteClone()
{
    const WaitCursor hourglass;
    QString notCloned;
    for (const TZyCheckList::Item &item : clSelectClassi->CheckedItems()) {
        if (!CloneAssignments(item.id, OldiAnsSesDwgId, TargetSession()))
            notCloned += item.text + "\r\n";
    }
    return notCloned;
}
