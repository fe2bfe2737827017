#include "bench/school/school.h"

#include "database/creation.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>

#include <iostream>

namespace {

QByteArray ContentOf(const QString &resource)
{
    QFile file(resource);
    file.open(QFile::ReadOnly);
    return file.readAll();
}

QString ScriptFor(SchoolSize size)
{
    const int schoolYear = QDate::currentDate().addMonths(-8).year();
    return QString::fromUtf8(ContentOf(":/bench/school/school.sql"))
        .replace("{pupils}", QString::number(size.Pupils()))
        .replace("{staff}", QString::number(size.Staff()))
        .replace("{classes}", QString::number(size.classesPerYear))
        .replace("{year}", QString::number(schoolYear));
}

/// Changes with the script, and with any of those that create the database.
QString Fingerprint(const QString &script)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(script.toUtf8());
    for (QDirIterator file(":/database", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        hash.addData(ContentOf(file.next()));
    return hash.result().toHex().left(12);
}

void Generate(const QString &script, const QString &path)
{
    CreateDatabase({path}, DatabaseKind::Empty);
    TZySQLConnection connection({path});
    const DatabaseUpkeep filling(connection);
    for (const QString &statement : script.split(";\n"))
        Execute(connection, statement);
}

} // namespace

QString SchoolsFolder()
{
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bench-schools");
    QDir().mkpath(folder);
    return folder;
}

void CopySchool(SchoolSize size, const QString &path)
{
    QDir folder(SchoolsFolder());
    QLockFile lock(folder.filePath("lock"));
    lock.setStaleLockTime(0);
    lock.lock();

    const QString script = ScriptFor(size);
    const QString stem = QString("%1-subjects-").arg(size.subjects);
    const QString kept = folder.filePath(stem + Fingerprint(script) + ".fdb");
    if (!QFile::exists(kept)) {
        std::cerr << "Generating a school of " << size.subjects << " subjects...\n";
        for (const QString &outdated : folder.entryList({stem + '*'}))
            folder.remove(outdated);
        const QString draft = folder.filePath(stem + "draft.fdb");
        Generate(script, draft);
        folder.rename(draft, kept);
    }
    if (!QFile::copy(kept, path))
        throw EZyException("Cannot copy the school to " + path);
}
