#include "host/main_window.h"
#include "platform/forms/class_registry.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace {

struct Deliverable
{
    QString name;
    QStringList links;

    QString Path() const { return QString("%1/../lib/lib%2.so").arg(QCoreApplication::applicationDirPath(), name); }
};

const QString addOn = "zyuVAddOn60-1_14";
const Deliverable deliverables[] = {
    {addOn, {}},          {"qreVBase60-1_27", {addOn}}, {"qrlVClassi60-1_22", {addOn}}, {"qrsVCfgSess60-1_17", {addOn}},
    {"JalVDb60-2_0", {}},
};

/// The deliverables that are in the process's memory.
QStringList Loaded()
{
    QStringList names;
    for (const Deliverable &each : deliverables) {
        if (void *handle = dlopen(qPrintable(each.Path()), RTLD_LAZY | RTLD_NOLOAD)) {
            names << each.name;
            dlclose(handle);
        }
    }
    return names;
}

/// The file that defines the symbol: a library without its own would answer with that of one it links.
QString DefinedIn(const void *symbol)
{
    Dl_info origin{};
    dladdr(symbol, &origin);
    return QFileInfo(origin.dli_fname).canonicalFilePath();
}

using Modules = DatabaseTest;

} // namespace

TEST_F(Modules, HaveTheirOwnEntryPointsAndBringInNoOtherThanTheAddOn)
{
    for (const Deliverable &each : deliverables) {
        LoadedModule module(each.name);
        for (const char *entryPoint : {"Initialize", "Finalize"})
            EXPECT_EQ(DefinedIn(module.Export<void>(entryPoint)), QFileInfo(each.Path()).canonicalFilePath());
        EXPECT_EQ(Loaded(), each.links + QStringList(each.name));
    }
}

TEST_F(Modules, LeaveMemoryAfterUseAndWorkWhenLoadedAgain)
{
    for (int round = 0; round < 2; ++round) {
        {
            MainWindow window;
            Clerk clerk(window);
            window.show();
            for (const char *command : {"Firme", "Materie", "Scale - Livelli"}) {
                clerk.Open(command);
            }
            clerk.Expect("Impostazione filtro").Press("Annulla");
            clerk.Open("Dati anagrafici");
            EXPECT_EQ(Workspace::Instance().Forms().size(), 3U);
        }
        EXPECT_EQ(Loaded(), QStringList());
        EXPECT_FALSE(IsClassRegistered("TfmqrmFirme"));
    }
}
