#include "addon/communications/files.h"

#include "platform/db/errors.h"

#include <QDir>
#include <QSaveFile>

namespace {

void Replace(const QString &path, const QByteArray &content, bool ownerOnly)
{
    QSaveFile file(path);
    const bool written = file.open(QFile::WriteOnly) &&
                         (!ownerOnly || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.commit();
    if (!written)
        throw EZyException(QString("Impossibile scrivere il file %1: %2").arg(path, file.errorString()));
}

} // namespace

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw EZyException(QString("Impossibile leggere il file %1: %2").arg(path, file.errorString()));
    return content;
}

void ReplaceFile(const QString &path, const QByteArray &content)
{
    Replace(path, content, false);
}

void ReplacePrivateFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Replace(path, content, true);
}
