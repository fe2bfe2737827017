#pragma once

#include "host/main_window.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include <QMessageBox>

inline const QString registryCommand = "Dati anagrafici";

/// The program's main window, gone through as a clerk goes through it: the tests find its windows by looking, so that
/// a new one is tried like the others. A dialog that the test does not visit is closed, and a message box answered.
class WindowWalk : public DatabaseTest
{
protected:
    WindowWalk();

    /// The menu commands that she may choose, but those that end the program, recompile it or open the registry.
    QStringList Commands() const;
    /// Runs `visit` in the dialog that `open` brings up, if it does, and closes it.
    void InDialogOf(const std::function<void()> &open, std::function<void(QDialog &)> visit);
    /// Keeps the text of the box and its detail in `told`, and answers Yes, or else OK.
    virtual void Acknowledge(const QMessageBox &box);

    MainWindow window;
    Clerk clerk{window};
    QStringList told; ///< the messages and the titles of the dialogs since it was last cleared

private:
    void Answer(QDialog &dialog);

    std::function<void(QDialog &)> visitNextDialog;
};

/// The items of one share of `shares`, so that CTest can try the shares side by side.
template <class Items>
Items ShareOf(const Items &items, int share, int shares)
{
    Items taken;
    for (auto index = share; index < std::ssize(items); index += shares)
        taken.push_back(items[index]);
    return taken;
}
