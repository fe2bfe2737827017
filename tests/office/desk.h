#pragma once

#include "host/main_window.h"
#include "platform/data/context.h"
#include "tests/support/clerk.h"

#include <QScopedValueRollback>

/// The registry's categories, as its filter wizard lists them.
inline const QString pupils = "ALUNNI";
inline const QString staff = "PERSONALE";

/// A clerk at the program's own main window, under a login. A process has room for one desk at a time.
class Desk
{
    TZySQLConnection connection;
    const QScopedValueRollback<TZySQLConnection *> asGlobal{qqoZyGlobConn, &connection};
    const std::unique_ptr<MainWindow> window;

public:
    explicit Desk(const ConnectionSettings &login);

    /// Opens the registry on a whole category.
    void OpenRegistry(const QString &category);
    void GoTo(int subject);
    int CurrentSubject();
    /// Moves into the subject's frame or into one of its tabs.
    void Enter(const QString &frame);

    /// Starts a row in the frame and types these texts into its first fields.
    void Start(const QString &frame, const QStringList &fields);
    /// Starts a subject that will have a study title and a profession.
    void StartSubject(const QString &surname, const QString &name, const QString &title = "LAUREA",
                      const QString &profession = "INSEGNANTE");
    void Save() { clerk.Key("Ctrl+S"); }
    /// Deletes the row of the frame that has the focus.
    void Delete();

    Clerk clerk{*window};
};
