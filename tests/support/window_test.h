#pragma once

#include "platform/forms/workspace.h"
#include "platform/launch/module.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include <QMainWindow>

/// A test in which a clerk works at the real windows of some modules, in a bare main window.
class WindowTest : public DatabaseTest
{
protected:
    /// The add-on library is loaded already.
    explicit WindowTest(DatabaseKind kind = DatabaseKind::Example);
    ~WindowTest() override;

    LoadedModule &Load(const QString &deliverable);
    /// Creates an activation data module, and offers its commands to `clerk.Open`.
    QObject &Offer(LoadedModule &module, const QString &className);

    QMainWindow window;
    Workspace *workspace = new Workspace(&window);
    Clerk clerk{window};

private:
    std::vector<std::unique_ptr<LoadedModule>> modules;

protected:
    LoadedModule &addOn = Load("zyuVAddOn60-1_14");
};
