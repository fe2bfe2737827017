#pragma once

#include "platform/db/connection.h"

#include <QProcess>

/// How long anything may take before a test gives up on it. Only a failure ever waits so long.
constexpr int patienceMilliseconds = 200'000;

/// This process's environment, with the login where Firebird's tools and the program look for it.
QProcessEnvironment EnvironmentOf(const ConnectionSettings &login);

struct ToolResult
{
    int exitCode;
    QString output; ///< of both channels
};

/// The same environment with nothing in it that names a display, as on a server.
QProcessEnvironment WithoutDisplay(QProcessEnvironment environment);

/// Runs a program to its end.
ToolResult RunTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
inline ToolResult RunTool(const QString &program, const QStringList &arguments, const ConnectionSettings &login = {})
{
    return RunTool(program, arguments, EnvironmentOf(login));
}

/// What Firebird's full validation has to say about a database that nobody has open: nothing, when it is sound.
QString ValidationOf(const ConnectionSettings &database);

/// Raises when the condition does not come true.
void WaitUntil(const QString &what, const std::function<bool()> &condition);
