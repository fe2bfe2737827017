#pragma once

#include "database/creation.h"
#include "platform/data/context.h"
#include "platform/db/query.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

/// Puts a new database of that kind at `path`. It is a copy of one that is created once a day and for each build.
void CopyDatabase(DatabaseKind kind, const QString &path);

/// A test on its own copy of a database, open as the global connection, with the default context values and a
/// settings folder of its own.
class DatabaseTest : public testing::Test
{
protected:
    /// How the test's connection reaches the file.
    using Access = std::function<ConnectionSettings(const QString &file)>;
    static ConnectionSettings Directly(const QString &file) { return {file}; }

    explicit DatabaseTest(DatabaseKind kind = DatabaseKind::Example, const Access &access = Directly);
    ~DatabaseTest() override;

    /// For the test's own preparations, which pass outside the program's door.
    int Sql(const QString &statement, const TZyFieldValue &params = {})
    {
        const DatabaseUpkeep preparation(connection);
        return Execute(connection, statement, params);
    }
    /// The first column of the first row; NULL when there is none.
    QVariant Stored(const QString &select, const TZyFieldValue &params = {});
    /// Each row as the display texts of its columns, joined by '|'.
    QStringList StoredRows(const QString &select, const TZyFieldValue &params = {});
    /// `Count("TFir_Firme WHERE sFirNome = 'X'")`
    int Count(const QString &from, const TZyFieldValue &params = {});

    const QTemporaryDir folder;
    const QString databaseFile = folder.filePath("school.fdb");
    TZySQLConnection connection;
};
