#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

/// A real server on a free loopback port, for as long as this object lives. peers.py lists the kinds.
class Peer
{
public:
    Peer(std::initializer_list<QString> kindAndArguments);
    ~Peer();

    int Port() const { return port; }
    QString Url(const QString &query = {}) const { return QString("http://127.0.0.1:%1/?").arg(port) + query; }

    // Of a mail server.

    QList<QJsonObject> Mails() const;
    QString Certificate() const { return folder.filePath("certificate.pem"); }

private:
    QTemporaryDir folder;
    QProcess process;
    int port = 0;
};

/// Sets an environment variable until the end of the scope.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QString &value);
    ~ScopedVariable();
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    const char *name;
    QByteArray former;
};
