#include "tests/support/window_test.h"

#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/launch/launcher.h"

#include <QMenuBar>

WindowTest::WindowTest(DatabaseKind kind) : DatabaseTest(kind)
{
    window.setCentralWidget(workspace);
    workspace->MergeFrameMenus(window.menuBar(), nullptr);
    window.resize(1366, 700);
    window.show();
}

WindowTest::~WindowTest()
{
    delete workspace;
    while (!modules.empty())
        modules.pop_back();
}

LoadedModule &WindowTest::Load(const QString &deliverable)
{
    return *modules.emplace_back(std::make_unique<LoadedModule>(deliverable));
}

QObject &WindowTest::Offer(LoadedModule &module, const QString &className)
{
    QObject &activations = module.CreateDataModule(className);
    QMenu *menu = window.menuBar()->addMenu(className);
    for (TZyAttForm *entry : Descendants<TZyAttForm>(&activations)) {
        QAction *command = menu->addAction(entry->Caption);
        command->setObjectName(entry->Caption);
        Connect(command, &QAction::triggered, entry, [entry] { entry->Execute(); });
    }
    return activations;
}
