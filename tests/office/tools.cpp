#include "tests/office/tools.h"

#include <QDeadlineTimer>
#include <QThread>

QProcessEnvironment EnvironmentOf(const ConnectionSettings &login)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ISC_USER", login.user);
    environment.insert("ISC_PASSWORD", login.password);
    return environment;
}

QProcessEnvironment WithoutDisplay(QProcessEnvironment environment)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

ToolResult RunTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(patienceMilliseconds) || tool.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error((program + ": " + tool.errorString()).toStdString());
    return {tool.exitCode(), QString::fromUtf8(tool.readAll())};
}

QString ValidationOf(const ConnectionSettings &database)
{
    const ToolResult gfix = RunTool("gfix", {"-validate", "-full", "-no_update", database.database}, database);
    return gfix.exitCode == 0 ? gfix.output.simplified() : "gfix failed: " + gfix.output;
}

void WaitUntil(const QString &what, const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(patienceMilliseconds); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain until " + what.toStdString());
    }
}
