#pragma once

#include <QString>

// What the data layer reads off the text of a module's SQL. Names come back in capitals.

enum class StatementKind { Modify = 0, Insert = 1, Delete = 2 };

struct StatementShape
{
    StatementKind kind;
    QString table;
    QString currentKeyColumn; ///< the column that the statement compares with :ZYCURRID, if it does
};

/// Raises when the text is not an INSERT, an UPDATE or a DELETE. A MERGE that ends in THEN DELETE counts as one.
StatementShape ShapeOf(const QString &statement);

/// The first table after the SELECT's own FROM, sub-selects aside.
QString FirstTableOf(const QString &select);

/// Whether the SELECT has an ORDER BY of its own.
bool HasOrder(const QString &select);
