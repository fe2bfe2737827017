#include "addon/duplication/class_duplication_wizard.h"

#include "platform/controls/cursor.h"
#include "platform/controls/messages.h"
#include "platform/data/door.h"

ClassDuplicationWizard::ClassDuplicationWizard(QWidget *parent, const Wording &wording, const QComboBox &years,
                                               TZySQLConnection &connection)
    : TfmZyWizard(parent, wording.caption), clSelectClassi(new TZyCheckList(this, "clSelectClassi")),
      cbNewAnno(new TZyComboBox(this, "cbNewAnno")), notDuplicated(wording.notDuplicated), connection(connection)
{
    QVBoxLayout *classesPage = AddPage("tsSelectClassi");
    classesPage->addWidget(Heading("Selezionare le classi da duplicare"));
    classesPage->addWidget(SelectionBar("xoaSelect", *clSelectClassi,
                                        {{{"obSelectAll", {}, "Seleziona tutte le classi"},
                                          {"obDeSelectAll", {}, "Deseleziona tutte le classi"},
                                          {"obSelectInvert", {}, "Inverte la selezione delle classi"}}}));
    classesPage->addWidget(clSelectClassi);
    clSelectClassi->OnClickCheck.Add(this, &ClassDuplicationWizard::CheckButtons);

    targetPage = AddPage("tsSelectAnno");
    targetPage->setAlignment(Qt::AlignTop);
    AddTargetList(wording.yearHeading, cbNewAnno);
    cbNewAnno->AssignItems(years);
    cbNewAnno->setCurrentIndex(years.currentIndex() + 1); // none after the last year
}

void ClassDuplicationWizard::AddTargetList(const QString &heading, TZyComboBox *list)
{
    targetPage->addWidget(Heading(heading));
    targetPage->addWidget(list);
    targetPage->addSpacing(12);
    list->OnChange.Add(this, &ClassDuplicationWizard::CheckButtons);
}

void ClassDuplicationWizard::CheckButtons()
{
    TfmZyWizard::CheckButtons();
    if (clSelectClassi->CheckedItems().empty())
        buNext->setEnabled(false);
    if (TargetYear() == 0)
        buOk->setEnabled(false);
}

bool ClassDuplicationWizard::FormCloseQuery()
{
    if (Result() != mrOk)
        return true;
    if (!Confirm("Confermi la duplicazione ?"))
        return false;
    QString NotClonedList;
    RereadAfter([&] { NotClonedList = ExecuteClone(); }, ShowTarget);
    if (!NotClonedList.isEmpty())
        Warn(notDuplicated + "\r\n\r\n" + NotClonedList);
    return true;
}

QString ClassDuplicationWizard::ExecuteClone()
{
    const std::vector<TZyCheckList::Item> classes = clSelectClassi->CheckedItems();
    Progress progress(windowTitle(), classes.size());
    QString NotClonedList;
    for (const auto &[iClsId, text] : classes) {
        bool duplicated = true;
        const WriteOutcome outcome =
            PassDoor(connection, {this, Attempt(iClsId)}, [&](Write &write) { duplicated = Duplicate(write, iClsId); });
        Tell(outcome);
        // An earlier write was settled instead, and the clerk was told to repeat what she still needs. A class whose
        // duplication had taken place when its answer was lost counts as duplicated, and the others follow.
        if (!outcome.Done())
            break;
        if (!duplicated)
            NotClonedList += text + "\r\n";
        progress.Step();
    }
    return NotClonedList;
}
