#include "host/program.h"

#include "host/commands/alignment.h"
#include "host/database_opening.h"
#include "host/database_status.h"
#include "host/main_window.h"
#include "host/work_context.h"
#include "platform/controls/appearance.h"
#include "platform/controls/messages.h"
#include "platform/data/context.h"

#include <QApplication>
#include <QScopeGuard>

#include <iostream>

namespace {

enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

void Print(std::ostream &stream, const EZyException &error)
{
    stream << "scuola: " << error.what() << '\n';
    if (!error.Detail().isEmpty())
        stream << error.Detail().toStdString() << '\n';
}

int Work(const Options &options, bool onScreen)
{
    const std::unique_ptr<TZySQLConnection> connection = OpenDatabase(options);
    if (options.align) {
        LoadedModule module(alignmentDeliverable);
        if (QString reason; !AlignUnattended(module, *connection, *options.align, reason))
            throw EZyException("Il database non è stato allineato.", reason);
        return Success;
    }
    RequireEndedAlignment(*connection, onScreen);

    qqoZyGlobConn = connection.get();
    const auto forget = qScopeGuard([] { qqoZyGlobConn = nullptr; });

    RestoreContext();
    MainWindow window;
    window.showMaximized();
    return QApplication::exec();
}

} // namespace

bool HasScreen()
{
    static const QStringList screenless = {"offscreen", "minimal", "none"};
    return !screenless.contains(QGuiApplication::platformName());
}

int StartProgram(const Options &options, bool onScreen)
{
    try {
        return Work(options, onScreen);
    } catch (const SilentAbort &) {
        return Failure;
    } catch (const EZyException &error) {
        Print(std::cerr, error);
        if (onScreen)
            ShowMessageBox({.text = error.Message(), .icon = QMessageBox::Critical, .detail = error.Detail()});
        return Failure;
    }
}

int RunProgram(int &argc, char *argv[])
{
    // Before the application exists, since that needs a display.
    Options options;
    try {
        QStringList arguments;
        std::transform(argv, argv + argc, std::back_inserter(arguments),
                       [](const char *text) { return QString::fromUtf8(text); });
        options = ParseOptions(arguments);
    } catch (const EZyException &error) {
        Print(std::cerr, error);
        return BadUsage;
    }
    if (options.help || options.version) {
        std::cout << (options.help ? UsageText().toStdString() : "Scuola " SCUOLA_VERSION "\n");
        return Success;
    }

    if (options.align) {
        // Nobody watches it, and there may be no display to show a window on.
        const QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("scuola");
        return StartProgram(options, false);
    }
    const QApplication application(argc, argv);
    QApplication::setApplicationName("scuola");
    SetUpAppearance();
    return StartProgram(options, HasScreen());
}
