#include "tests/support/test_application.h"

#include "platform/controls/appearance.h"

#include <QFile>

TestApplication::TestApplication(int &argc, char *argv[])
{
    for (const char *folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    QFile screen(home.filePath("screen.json"));
    screen.open(QFile::WriteOnly);
    screen.write(R"({"screens": [{"name": "office", "width": 1366, "height": 768, "logicalDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform reports each thing it lacks

    application.emplace(argc, argv);
    QApplication::setApplicationName("scuola");
    QApplication::setQuitOnLastWindowClosed(false);
    SetUpAppearance();
}
