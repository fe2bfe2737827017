#include "host/main_window.h"
#include "sessions/activations.h"
#include "sessions/data_sets.h"
#include "tests/support/database_test.h"

#include <QSettings>

using SessionSwitches = DatabaseTest;

TEST_F(SessionSwitches, ComeFromTheSettingsFile)
{
    for (const bool singleScale : {true, false}) {
        QSettings file(SettingsFolder() + "scuola.conf", QSettings::IniFormat);
        file.setValue("InsAutoCmpSca", singleScale ? "SI" : "NO");
        file.setValue("ShowClsSesData", singleScale ? "NO" : "SI");
        file.sync();

        const MainWindow window;
        EXPECT_EQ(dmqrsDataSets->InsAutoCmpSca, singleScale);
        EXPECT_EQ(dmQrsActivations->ShowClsSesData, !singleScale);
    }
}
