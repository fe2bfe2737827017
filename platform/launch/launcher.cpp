#include "platform/launch/launcher.h"

#include "platform/forms/simple_table.h"
#include "platform/forms/workspace.h"

TZyAttForm::TZyAttForm(QObject *activations, const QString &name, LauncherSettings settings)
    : QObject(activations), LauncherSettings(std::move(settings))
{
    setObjectName(name);
}

void TZyAttForm::Execute()
{
    bool allow = true;
    BeforeExecute(*this, allow);
    if (!allow)
        return;

    if (ModalForm)
        RunModal();
    else if (!MultipleInstance && std::ranges::count(Workspace::Instance().Forms(), lastForm.data()) > 0)
        lastForm->BringToFront();
    else
        OpenChild();
    AfterExecute(*this);
}

void TZyAttForm::RunModal()
{
    const auto form = CreateFormByName(ClasseForm, Workspace::Instance().window());
    form->HelpFile = HelpFile;
    form->HelpContext = HelpContext;
    OnInizializedForm(*form, *this);
    const ModalResult result = form->ShowModal();
    OnModalExit(*form, result);
}

void TZyAttForm::OpenChild()
{
    auto form = CreateFormByName<TfmZyChildGen>(ClasseForm, Workspace::Instance().window());
    form->HelpFile = HelpFile;
    form->HelpContext = HelpContext;
    lastForm = form.get();

    if (form->StartsHidden()) {
        OnInizializedForm(*form, *this);
        TfmZyChildGen::ShowAsChild(std::move(form));
        return;
    }
    TfmZyChildGen::ShowAsChild(std::move(form));
    try {
        OnInizializedForm(*lastForm, *this);
    } catch (...) {
        lastForm->parentWidget()->close();
        throw;
    }
}

void RaiseFormWithSameCaption(TZyAttForm &entry, bool &allow)
{
    if (TfmZyChildGen *open = Workspace::Instance().FindForm(entry.Caption)) {
        open->BringToFront();
        allow = false;
    }
}

void OpenSimpleTableWith(TZyAttForm &entry, std::function<void(TfrZySimpleTabEdit &)> execute)
{
    entry.MultipleInstance = true;
    entry.BeforeExecute.Add(&entry, RaiseFormWithSameCaption);
    entry.OnInizializedForm.Add(&entry, [execute = std::move(execute)](TfmZyVuota &form, TZyAttForm &launched) {
        form.setWindowTitle(launched.Caption);
        execute(*dynamic_cast<SimpleTableForm &>(form).frame);
    });
}

TZyAttReport::TZyAttReport(QObject *activations, const QString &name, QString codAppl)
    : QObject(activations), CodAppl(std::move(codAppl))
{
    setObjectName(name);
}
