#pragma once

#include "platform/db/connection.h"
#include "platform/db/record.h"
#include "platform/db/sql_text.h"

#include <deque>
#include <optional>

namespace firebird {
class Statement;
}

/// One SQL statement with `:name` parameters, and a forward-only cursor over its rows.
///
/// A parameter that is given no value is NULL. A value that does not fit its column raises; it is never cut.
/// The connection keeps statements prepared, so a query is cheap to make again.
class TZyQuery
{
public:
    /// Marks a text that goes to the server as written: its colons are not parameters, and each `?` is one.
    struct Verbatim
    {
        QString text;
    };

    TZyQuery(TZySQLConnection &connection, const QString &sql);
    TZyQuery(TZySQLConnection &connection, Verbatim sql);
    ~TZyQuery();
    Q_DISABLE_COPY_MOVE(TZyQuery)

    /// Runs a statement that changes something, and answers how many rows it changed.
    int ExecSQL(const TZyFieldValue &params = {});
    /// The same, with a value for each parameter in the order of the text.
    int ExecPositional(const QVariantList &values);

    /// Runs a SELECT, or a procedure that answers a row.
    void Open(const TZyFieldValue &params = {});
    /// The next row; nothing after the last. A cursor that was lost with its connection goes on where it was.
    std::optional<Record> Fetch();

    /// The columns that the statement yields. It need not have run.
    std::shared_ptr<const FieldList> Fields();
    const QStringList &ParamNames() const { return sql.names; }

private:
    firebird::Statement &Prepared();
    QVariantList InTextOrder(const TZyFieldValue &params) const;
    int Run();

    TZySQLConnection &connection;
    PositionalSql sql;
    bool reusable;
    std::unique_ptr<firebird::Statement> statement;

    QVariantList arguments;
    std::deque<QVariantList> readAhead;
    bool cursorOpen = false;
    int rowsFetched = 0;
};

/// Runs one statement and answers how many rows it changed.
int Execute(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params = {});
std::vector<Record> SelectRows(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params = {});
/// The first row, when there is one.
std::optional<Record> SelectRow(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params = {});
/// The first column of the first row; NULL when there is no row.
QVariant SelectValue(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params = {});

/// Executes a stored procedure with its inputs by name, and answers its outputs.
Record ExecProc(TZySQLConnection &connection, const QString &procedure, const TZyFieldValue &inputs);
