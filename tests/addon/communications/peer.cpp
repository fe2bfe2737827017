#include "tests/addon/communications/peer.h"

#include <QFileInfo>
#include <QJsonDocument>

Peer::Peer(std::initializer_list<QString> kindAndArguments)
{
    // Debian's own interpreter, which sees Debian's packages.
    const QString script = QFileInfo(__FILE__).dir().filePath("peers.py");
    process.start("/usr/bin/python3", QStringList{"-I", script, folder.path()} + QStringList(kindAndArguments));
    while (!process.canReadLine() && process.waitForReadyRead()) {
    }
    port = process.readLine().toInt();
    if (port == 0)
        throw std::runtime_error("the peer did not start: " + process.readAllStandardError().toStdString());
}

Peer::~Peer()
{
    process.closeWriteChannel();
    process.waitForFinished();
}

QList<QJsonObject> Peer::Mails() const
{
    QList<QJsonObject> mails;
    QFile file(folder.filePath("mail.jsonl"));
    file.open(QFile::ReadOnly); // there is none before the first mail
    while (!file.atEnd())
        mails << QJsonDocument::fromJson(file.readLine()).object();
    return mails;
}

ScopedVariable::ScopedVariable(const char *name, const QString &value) : name(name), former(qgetenv(name))
{
    qputenv(name, value.toUtf8());
}

ScopedVariable::~ScopedVariable()
{
    if (former.isNull())
        qunsetenv(name);
    else
        qputenv(name, former);
}
