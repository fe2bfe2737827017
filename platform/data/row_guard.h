#pragma once

#include "platform/db/query.h"

/// Tells a save whether the row it is about to write over, or delete, is still the row that the clerk read, so that
/// the later of two clerks who change one row does not undo what the first one saved.
///
/// It looks at the tables that the save writes: for each, at the columns that the SELECT read from it, found again
/// by that table's key. A column read through an expression, a cast or a view says nothing about the table, and a
/// table whose row the SELECT did not find (an outer join without a match) has nothing to compare. Of a table that the
/// SELECT reads twice, only the reading that gives the key counts.
class RowGuard
{
public:
    /// `fields` are those of the SELECT; `tables` those that the save writes.
    RowGuard(TZySQLConnection &connection, const FieldList &fields, const QStringList &tables);

    /// Compares the stored rows with `asRead`, the values of the SELECT's row, and locks them until the transaction
    /// ends, so that nobody changes them before the save is over. Raises with a sentence for the clerk when one has
    /// gone or differs. Only inside a transaction.
    void Require(TZySQLConnection &connection, const QVariantList &asRead) const;

private:
    struct Table
    {
        QString name;
        int keyField = -1;
        std::vector<int> fields; ///< those read from the table, in the order of `sql`'s columns
        QString sql;
    };

    std::vector<Table> tables;
};
