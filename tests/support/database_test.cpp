#include "tests/support/database_test.h"

#include "host/work_context.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>

void CopyDatabase(DatabaseKind kind, const QString &path)
{
    const QDir build(QCoreApplication::applicationDirPath() + "/..");
    const QDir originals(build.filePath("test-databases"));
    originals.mkpath(".");
    const QFileInfo original(originals.filePath(kind == DatabaseKind::Example ? "example.fdb" : "empty.fdb"));

    QLockFile lock(original.filePath() + ".lock");
    lock.setStaleLockTime(0);
    // Not `lock`, whose naps grow to several seconds while the database is being created.
    while (!lock.tryLock(200) && lock.error() == QLockFile::LockFailedError) {
    }
    const QDateTime schemaBuilt = QFileInfo(build.filePath("lib/libscuola_database.so")).lastModified();
    const QDateTime created = original.lastModified();
    if (!original.exists() || created < schemaBuilt || created.date() != QDate::currentDate()) {
        QFile::remove(original.filePath());
        CreateDatabase({original.absoluteFilePath()}, kind);
    }
    if (!QFile::copy(original.filePath(), path))
        throw std::runtime_error("cannot copy the test database to " + path.toStdString());
}

DatabaseTest::DatabaseTest(DatabaseKind kind, const Access &access) : connection(access(databaseFile))
{
    CopyDatabase(kind, databaseFile);
    qqoZyGlobConn = &connection;
    xgvmGlobalVar = {};
    SetDefaultContext();
    SetSettingsFolder(folder.filePath("etc"));
}

DatabaseTest::~DatabaseTest()
{
    qqoZyGlobConn = nullptr;
}

QVariant DatabaseTest::Stored(const QString &select, const TZyFieldValue &params)
{
    return SelectValue(connection, select, params);
}

QStringList DatabaseTest::StoredRows(const QString &select, const TZyFieldValue &params)
{
    QStringList rows;
    for (const Record &row : SelectRows(connection, select, params)) {
        QStringList texts;
        std::ranges::transform(row.values, std::back_inserter(texts), DisplayText);
        rows << texts.join('|');
    }
    return rows;
}

int DatabaseTest::Count(const QString &from, const TZyFieldValue &params)
{
    return ToInteger(Stored("SELECT COUNT(*) FROM " + from, params));
}
