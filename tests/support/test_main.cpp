#include "platform/controls/appearance.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// Tests need no display, and leave nothing in the user's own folders.
int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    for (const char *folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    QFile screen(home.filePath("screen.json"));
    screen.open(QFile::WriteOnly);
    screen.write(R"({"screens": [{"name": "office", "width": 1366, "height": 768, "logicalDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform reports each thing it lacks

    const QApplication application(argc, argv);
    QApplication::setApplicationName("scuola");
    QApplication::setQuitOnLastWindowClosed(false);
    SetUpAppearance();
    return RUN_ALL_TESTS();
}
