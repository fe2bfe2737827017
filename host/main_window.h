#pragma once

#include "platform/forms/workspace.h"
#include "platform/launch/module.h"

#include <QLabel>
#include <QMainWindow>

/// The program's window: it loads the modules, offers their commands and holds their forms. It works on the global
/// connection, which must be open.
class MainWindow : public QMainWindow
{
public:
    MainWindow();
    ~MainWindow() override;

    /// Modules are unloaded in the reverse order, after the last form has gone.
    LoadedModule &Load(const QString &deliverable);
    /// A menu with a command for every launcher entry of an activation data module.
    QMenu *AddModuleMenu(const QString &title, const QObject &activations);
    /// The menu of the commands that concern the whole program.
    QMenu *ProgramMenu() const { return programMenu; }
    QAction *AddCommand(QMenu *menu, const QString &caption, std::function<void()> execute);
    /// Shows the context values in the status bar again.
    void ShowContext();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FillWindowMenu();

    Workspace *workspace;
    QMenu *programMenu;
    QMenu *windowMenu;
    QLabel *laContext;
    std::vector<std::unique_ptr<LoadedModule>> modules;
};
