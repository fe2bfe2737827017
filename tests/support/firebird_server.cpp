#include "tests/support/firebird_server.h"

#include "platform/db/query.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int patienceMilliseconds = 30'000;

[[noreturn]] void Fail(const QString &reason)
{
    throw std::runtime_error("the private Firebird server: " + reason.toStdString());
}

QDir Installation()
{
    // Debian names the folder after the architecture.
    for (const QFileInfo &libraries : QDir("/usr/lib").entryInfoList({"*-linux-*"}, QDir::Dirs)) {
        if (const QDir folder(libraries.filePath() + "/firebird/3.0"); folder.exists("plugins"))
            return folder;
    }
    Fail("Firebird 3 is not installed; run scripts/build");
}

int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const auto release = qScopeGuard([probe] { close(probe); });
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto *generic = reinterpret_cast<sockaddr *>(&address);
    if (bind(probe, generic, size) != 0 || getsockname(probe, generic, &size) != 0)
        Fail("no loopback port is free");
    return ntohs(address.sin_port);
}

} // namespace

FirebirdServer::FirebirdServer() : administratorPassword(QString::number(QRandomGenerator::system()->generate64(), 36))
{
    for (const char *name : {"plugins", "intl", "plugins.conf", "firebird.msg"})
        QFile::link(Installation().filePath(name), root.filePath(name));
    environment.insert("FIREBIRD", root.path());
    environment.insert("FIREBIRD_LOCK", root.path());
    environment.remove("ISC_PASSWORD");
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    Configure();
    CreateSecurityDatabase();
    // A port that was free may be taken before the server binds it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port = FreePort();
        Configure();
        if (TryToStart())
            return;
    }
    Fail("it does not start: " + process.errorString());
}

ConnectionSettings FirebirdServer::Administrator(const QString &path) const
{
    return {QString("127.0.0.1/%1:%2").arg(port).arg(path), "SYSDBA", administratorPassword};
}

ConnectionSettings FirebirdServer::AddLogin(const QString &user, const QString &password, const QString &path)
{
    TZySQLConnection security(Administrator(SecurityDatabase()));
    const DatabaseUpkeep logins(security);
    Execute(security, QString("CREATE USER %1 PASSWORD %2").arg(user, QuotedStr(password)));
    return {Administrator(path).database, user, password};
}

void FirebirdServer::Stop()
{
    process.terminate();
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(patienceMilliseconds))
        Kill(); // as a service manager would: on a busy machine its shutdown can hang
}

void FirebirdServer::Kill()
{
    process.kill();
    process.waitForFinished();
}

void FirebirdServer::Restart()
{
    Stop();
    if (!TryToStart())
        Fail("it does not start again");
}

void FirebirdServer::Configure()
{
    QFile file(root.filePath("firebird.conf"));
    file.open(QFile::WriteOnly);
    // In the clear, so that a test's relay can tell the calls apart.
    file.write(QString("RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\nSecurityDatabase = %2\n"
                       "WireCrypt = Disabled\n")
                   .arg(port)
                   .arg(SecurityDatabase())
                   .toUtf8());
}

void FirebirdServer::CreateSecurityDatabase()
{
    // In a process of its own: the engine in this one has read the system's configuration.
    QProcess isql;
    isql.setProcessEnvironment(environment);
    isql.start("isql-fb", {"-quiet", "-bail", "-user", "SYSDBA"});
    isql.write(QString("CREATE DATABASE %1; CREATE USER SYSDBA PASSWORD %2; COMMIT;\n")
                   .arg(QuotedStr(SecurityDatabase()), QuotedStr(administratorPassword))
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(patienceMilliseconds) || isql.exitCode() != 0)
        Fail("its logins cannot be created: " + QString::fromUtf8(isql.readAllStandardError()));
}

bool FirebirdServer::TryToStart()
{
    process.start("/usr/sbin/firebird", QStringList());
    if (!process.waitForStarted())
        return false;
    for (const QDeadlineTimer deadline(patienceMilliseconds); !deadline.hasExpired() && !process.waitForFinished(20);) {
        try {
            TZySQLConnection(Administrator(SecurityDatabase())).Open();
            return true;
        } catch (const EZyDatabaseError &) { // NOLINT(bugprone-empty-catch): not listening yet
        }
    }
    Kill();
    return false;
}
