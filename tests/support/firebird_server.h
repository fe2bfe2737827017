#pragma once

#include "platform/db/connection.h"

#include <QProcess>
#include <QTemporaryDir>

/// A real Firebird server for one test, on a free loopback port and with logins of its own. It needs neither root nor
/// the system's service, runs from its construction, and never outlives the test's process.
///
/// A file is either the server's or the embedded engine's: close a direct connection before serving its database.
class FirebirdServer
{
public:
    FirebirdServer();
    ~FirebirdServer() { Kill(); }
    Q_DISABLE_COPY_MOVE(FirebirdServer)

    /// How SYSDBA opens a database file through this server.
    ConnectionSettings Administrator(const QString &path) const;
    /// Adds an ordinary login, and answers how it opens the file.
    ConnectionSettings AddLogin(const QString &user, const QString &password, const QString &path);

    int Port() const { return port; }

    /// Shuts the server down, in good order if it will.
    void Stop();
    /// Ends it at one stroke, as a power cut would.
    void Kill();
    /// Starts it again on the same port, with the same logins.
    void Restart();

private:
    void Configure();
    void CreateSecurityDatabase();
    bool TryToStart();
    QString SecurityDatabase() const { return root.filePath("security.fdb"); }

    const QTemporaryDir root;
    /// Also tells this server from another test's that took the port first.
    const QString administratorPassword;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    int port = 0;
    QProcess process;
};
