#include "host/main_window.h"

#include "host/commands/commands.h"
#include "host/work_context.h"
#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/data/context.h"
#include "platform/launch/launcher.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

MainWindow::MainWindow()
    : workspace(new Workspace(this)), programMenu(menuBar()->addMenu("Scu&ola")),
      windowMenu(menuBar()->addMenu("&Finestra")), laContext(Named<QLabel>("laContext"))
{
    setWindowTitle("Scuola");
    setWindowIcon(StockImage("applications-education"));
    setCentralWidget(workspace);
    for (QLabel *label : {laContext, Named<QLabel>("laDatabase", "Database: " + qqoZyGlobConn->Settings().database)}) {
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(8, 0, 8, 0);
        label->setMinimumWidth(1); // a long path must not widen the window
        statusBar()->addPermanentWidget(label);
    }
    ShowContext();
    resize(1366, 740);

    // The add-on starts before the modules that link it, and so ends after them; but its menu follows theirs.
    QMenu *services = OfferAddOn(*this);
    OfferRegistry(*this);
    OfferClasses(*this);
    OfferSessions(*this);
    menuBar()->insertMenu(windowMenu->menuAction(), services);
    OfferAlignment(*this);

    programMenu->addSeparator();
    AddCommand(programMenu, "Esci", [this] { close(); })->setShortcut({"Ctrl+Q"});
    FillWindowMenu();
    workspace->MergeFrameMenus(menuBar(), windowMenu->menuAction());
}

MainWindow::~MainWindow()
{
    delete workspace;
    while (!modules.empty())
        modules.pop_back();
}

LoadedModule &MainWindow::Load(const QString &deliverable)
{
    return *modules.emplace_back(std::make_unique<LoadedModule>(deliverable));
}

QMenu *MainWindow::AddModuleMenu(const QString &title, const QObject &activations)
{
    auto *menu = new QMenu(title, this);
    menuBar()->insertMenu(windowMenu->menuAction(), menu);

    // The windows first; then the tables, which are the entries that allow several forms.
    std::vector<TZyAttForm *> entries = Descendants<TZyAttForm>(&activations);
    std::ranges::stable_sort(entries, {}, [](auto *entry) { return std::pair(entry->MultipleInstance, entry->Order); });
    for (const TZyAttForm *previous = nullptr; TZyAttForm * entry : entries) {
        if (previous && previous->MultipleInstance != entry->MultipleInstance)
            menu->addSeparator();
        QAction *command = AddCommand(menu, entry->Caption, [entry] { entry->Execute(); });
        command->setShortcut(entry->ShortCut);
        command->setVisible(entry->Visible);
        command->setEnabled(entry->Enabled);
        previous = entry;
    }
    return menu;
}

QAction *MainWindow::AddCommand(QMenu *menu, const QString &caption, std::function<void()> execute)
{
    QAction *command = menu->addAction(caption);
    command->setObjectName(caption);
    Connect(command, &QAction::triggered, this, std::move(execute));
    return command;
}

void MainWindow::ShowContext()
{
    laContext->setText(ContextDescription());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(workspace->CloseAll());
}

void MainWindow::FillWindowMenu()
{
    AddCommand(windowMenu, "Successiva", [this] { workspace->activateNextSubWindow(); })->setShortcut({"Ctrl+PgDown"});
    AddCommand(windowMenu, "Precedente", [this] {
        workspace->activatePreviousSubWindow();
    })->setShortcut({"Ctrl+PgUp"});
    AddCommand(windowMenu, "Chiudi", [this] { workspace->closeActiveSubWindow(); })->setShortcut({"Ctrl+W"});
    AddCommand(windowMenu, "Chiudi tutte", [this] { workspace->CloseAll(); });
    const qsizetype fixedCount = windowMenu->actions().size();

    Connect(windowMenu, &QMenu::aboutToShow, this, [this, fixedCount] {
        qDeleteAll(windowMenu->actions().mid(fixedCount));
        windowMenu->addSeparator();
        for (TfmZyChildGen *form : workspace->Forms()) {
            QAction *item = windowMenu->addAction(form->windowTitle());
            item->setCheckable(true);
            item->setChecked(form->parent() == workspace->currentSubWindow());
            Connect(item, &QAction::triggered, form, [form] { form->BringToFront(); });
        }
    });
}
