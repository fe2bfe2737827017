#pragma once

#include "platform/controls/messages.h"
#include "platform/data/event.h"
#include "platform/forms/class_registry.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

/// The root of every window. Make one with `CreateForm`; then its life is `FormCreate`, `FormShow`, `FormActivate`,
/// `FormCloseQuery`, `FormClose`. An override calls the base first. All five may raise.
class TfmZyVuota : public QDialog
{
public:
    TfmZyVuota(QWidget *parent, const QString &caption);

    virtual void FormCreate() {}

    /// Shows the form until it is given a result. Closing it any other way is `mrCancel`.
    ModalResult ShowModal();
    /// Closes the form with this result, unless `FormCloseQuery` refuses.
    void SetModalResult(ModalResult value) { done(value); }

    /// A starting size, in the units of `Scaled`, as far as the screen allows; 0 leaves that side alone.
    void SetSize(int width, int height = 0);

    /// Has the clerk save or discard whatever is being edited in the form; aborts silently if she would rather go on.
    void SettleEdits() const { OnSettleEdits(); }

    QString HelpFile;
    int HelpContext = 0;

    // For the frames.
    Event<> OnSettleEdits;
    Event<> OnClosed;

    void done(int result) override;
    void reject() override { done(mrCancel); }

protected:
    /// Where the form's content goes.
    QVBoxLayout *Body() const { return body; }
    /// In `FormCloseQuery` and `FormClose`: how the form is closing.
    ModalResult Result() const { return modalResult; }

    virtual void FormShow() {}
    /// Once, after `FormShow`, when the form comes to the front.
    virtual void FormActivate() {}
    /// Answer false, or raise, to stay open.
    virtual bool FormCloseQuery();
    virtual void FormClose() { OnClosed(); }

    /// Answers whether the form may go.
    bool RunClosing(ModalResult result);

private:
    QVBoxLayout *body;
    ModalResult modalResult = mrNone;
};

/// Constructs a form and runs its `FormCreate`.
template <class Form, class... Args>
std::unique_ptr<Form> CreateForm(QWidget *parent, Args &&...args)
{
    auto form = std::make_unique<Form>(parent, std::forward<Args>(args)...);
    static_cast<TfmZyVuota &>(*form).FormCreate();
    return form;
}

/// The same for a registered class, which must be a `Form`.
template <class Form = TfmZyVuota>
std::unique_ptr<Form> CreateFormByName(const QString &className, QWidget *parent)
{
    auto form = CreateByName<Form>(className, parent);
    static_cast<TfmZyVuota &>(*form).FormCreate();
    return form;
}

/// A modal form with OK and Cancel under its body.
class TfmZyDialog : public TfmZyVuota
{
public:
    TfmZyDialog(QWidget *parent, const QString &caption);

    QPushButton *buOk;
    QPushButton *buCancel;

protected:
    /// The row of the two buttons. What is inserted at its start stands on the left, apart from them.
    QHBoxLayout *ButtonRow() const { return buttonRow; }
    /// Adds a button before OK.
    QPushButton *AddButton(const QString &name, const QString &caption, std::function<void()> click);

    void FormShow() override;

private:
    QHBoxLayout *buttonRow;
};
