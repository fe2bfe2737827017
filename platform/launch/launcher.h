#pragma once

#include "platform/forms/child_form.h"

class TfrZySimpleTabEdit;

/// How a command is offered, and the form it opens.
struct LauncherSettings
{
    QString Caption;
    QString ClasseForm; ///< a registered class
    int Order = 0;
    int HelpContext = -1;
    bool MultipleInstance = false;
    int ImageIndex = -1;
    bool ModalForm = false;
    QKeySequence ShortCut;
    bool Visible = true;
    bool Enabled = true;
    QString HelpFile;
};

/// One command of a module. The host offers every launcher entry among the children of an activation data module.
class TZyAttForm : public QObject, public LauncherSettings
{
public:
    TZyAttForm(QObject *activations, const QString &name, LauncherSettings settings);

    /// Opens the form; or, unless several are allowed, brings the one that is open to the front.
    void Execute();

    /// Clearing the flag, or raising, refuses the launch before any form exists.
    Event<TZyAttForm &, bool &> BeforeExecute;
    /// A child form is on show by now, unless it starts hidden. Raising frees the form and cancels the launch.
    Event<TfmZyVuota &, TZyAttForm &> OnInizializedForm;
    Event<TZyAttForm &> AfterExecute;
    Event<TfmZyVuota &, ModalResult> OnModalExit;

private:
    void RunModal();
    void OpenChild();

    QPointer<TfmZyChildGen> lastForm;
};

/// A `BeforeExecute` handler for entries that share a form class: when a form with the entry's caption is open, it
/// comes to the front and the launch is refused.
void RaiseFormWithSameCaption(TZyAttForm &entry, bool &allow);

/// For an entry whose form class is a `SimpleTableForm`: the table gets one window, under the entry's caption, whose
/// frame `execute` sets up.
void OpenSimpleTableWith(TZyAttForm &entry, std::function<void(TfrZySimpleTabEdit &)> execute);

/// Names the reports of a module to a host that has templates for them.
class TZyAttReport : public QObject
{
public:
    TZyAttReport(QObject *activations, const QString &name, QString codAppl);

    QString CodAppl;
    int Order = 0;
    int HelpContext = -1;
    bool Visible = true;
    bool Enabled = true;
};
