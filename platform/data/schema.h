#pragma once

#include "platform/db/query.h"

/// The table's primary-key column, in capitals; empty for a view, a procedure or a key of several columns.
QString PrimaryKeyOf(TZySQLConnection &connection, const QString &table);

FieldList ColumnsOf(TZySQLConnection &connection, const QString &table);

/// Draws the table's next key. No two calls get the same one, whatever becomes of their transactions.
int NewKey(TZySQLConnection &connection, const QString &table);

/// A list that holds a new key of the table under the name of its key column.
TZyFieldValue GenerateID(TZySQLConnection &connection, const QString &table);
