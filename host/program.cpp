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

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>

namespace {

enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

const char *const needsDisplay = "Le finestre di Scuola vogliono un display, e da qui non se ne raggiunge nessuno: "
                                 "senza, il programma sa solo creare un database (--create) e allinearlo (--align).";

/// Whether the environment names a display, or a platform of Qt's, for the windows. Without one, Qt would end the
/// program in words meant for whoever installed it.
bool DisplayNamed()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
}

QtMessageHandler qtMessages = nullptr;

/// While the application starts: a display that is named but cannot be reached is fatal to Qt.
void RefuseUnreachableDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    std::cerr << "scuola: " << needsDisplay << '\n';
    std::_Exit(Failure);
}

bool HasWindows()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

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
        RefuseHalfAlignedDatabase(*connection);
        LoadedModule module(alignmentDeliverable);
        if (QString reason; !AlignUnattended(module, *connection, *options.align, reason))
            throw EZyException("Il database non è stato allineato.", reason);
        return Success;
    }
    if (!HasWindows()) { // only a creation comes this far without them
        const char *kind = options.create == DatabaseKind::Example ? "di esempio" : "vuoto";
        std::cout << "Creato il database " << kind << ' ' << connection->Settings().database.toStdString() << ".\n";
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

    if (options.align || (options.create && !DisplayNamed())) {
        // Nobody watches it, and there may be no display to show a window on. Whatever reads its output may go away,
        // as `head` does, and must not stop it halfway: the log file has every line.
        std::signal(SIGPIPE, SIG_IGN);
        const QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName("scuola");
        return StartProgram(options, false);
    }
    if (!DisplayNamed()) {
        std::cerr << "scuola: " << needsDisplay << '\n';
        return Failure;
    }
    qtMessages = qInstallMessageHandler(RefuseUnreachableDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(qtMessages);
    QApplication::setApplicationName("scuola");
    SetUpAppearance();
    return StartProgram(options, HasScreen());
}
