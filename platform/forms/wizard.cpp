#include "platform/forms/wizard.h"

#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"

TfmZyWizard::TfmZyWizard(QWidget *parent, const QString &caption)
    : TfmZyDialog(parent, caption), pcMain(Named<QStackedWidget>("pcMain", this)),
      buPrior(AddButton("buPrior", "< &Indietro", [this] { Step(-1); })),
      buNext(AddButton("buNext", "&Avanti >", [this] { Step(+1); }))
{
    Body()->addWidget(pcMain);
    SetSize(440, 340);
}

void TfmZyWizard::SetActivePath(const QList<int> &pages)
{
    path = pages;
    pcMain->setCurrentIndex(path.first());
}

QVBoxLayout *TfmZyWizard::AddPage(const QString &name)
{
    auto *page = Named<QWidget>(name);
    path << pcMain->addWidget(page);
    auto *content = new QVBoxLayout(page);
    content->setContentsMargins(0, 0, 0, 0);
    return content;
}

void TfmZyWizard::CheckButtons()
{
    const bool last = pcMain->currentIndex() == path.last();
    buPrior->setEnabled(pcMain->currentIndex() != path.first());
    buNext->setEnabled(!last);
    buOk->setEnabled(last);
    (last ? buOk : buNext)->setDefault(true);
}

void TfmZyWizard::FormShow()
{
    TfmZyDialog::FormShow();
    TryFocus(FirstTabStop(pcMain));
}

void TfmZyWizard::Step(int by)
{
    pcMain->setCurrentIndex(path.value(path.indexOf(pcMain->currentIndex()) + by, pcMain->currentIndex()));
    TryFocus(FirstTabStop(pcMain));
    CheckButtons();
}

QLabel *Heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    SetBold(label);
    return label;
}

void AddSelectionActions(QWidget &list, const std::array<SelectionButton, 3> &buttons,
                         const std::array<std::function<void()>, 3> &operations)
{
    const char *const images[] = {"SELECTALL", "DESELECTALL", "INVERTISELECT"};
    const char *const keys[] = {"Ctrl+A", "Ctrl+Shift+A", "Ctrl+I"};
    for (size_t index = 0; index < buttons.size(); ++index) {
        const auto &[name, caption, hint] = buttons[index];
        new TZyAction(&list, name, {caption, hint, images[index], keys[index]}, operations[index]);
    }
}

TZyToolBar *SelectionBar(const QString &name, TZyCheckList &list, const std::array<SelectionButton, 3> &buttons)
{
    AddSelectionActions(
        list, buttons,
        {[&list] { list.CheckAll(); }, [&list] { list.UncheckAll(); }, [&list] { list.InvertChecks(); }});
    auto *bar = new TZyToolBar(list.parentWidget(), name);
    bar->addActions(list.actions());
    return bar;
}
