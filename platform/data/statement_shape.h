#pragma once

#include <QString>

#include <optional>
#include <vector>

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

/// One term of a SELECT's own ORDER BY.
struct OrderTerm
{
    QString qualifier; ///< the table or alias before the point, in capitals; empty when there is none
    QString name;      ///< a column or a name of the select list, in capitals; empty for a position
    int position = 0;  ///< from 1, for a term that is a number
    bool descending = false;
};

/// The terms of the SELECT's own ORDER BY, none when it has none. Answers nothing when a term is more than a name or
/// a position, or when the SELECT is a union: then its order cannot be followed outside the engine.
std::optional<std::vector<OrderTerm>> OrderTermsOf(const QString &select);

/// A table, view or procedure of the SELECT's own FROM and its joins, and the name that qualifies its columns.
struct TableReading
{
    QString table;     ///< in capitals
    QString qualifier; ///< its alias, or its name when it has none; in capitals
};
std::vector<TableReading> TablesOf(const QString &select);

/// Whether the SELECT's own rows are DISTINCT.
bool IsDistinct(const QString &select);

/// The SELECT with further columns after its own; empty for a union or GROUP BY, whose rows they would change. Under
/// DISTINCT they must follow from the SELECT's own columns, or there would be more rows.
QString WithColumns(const QString &select, const QStringList &columns);

/// The table or alias by which the SELECT's own FROM names the table, in capitals; empty when it names it more than
/// once, or not at all.
QString QualifierOf(const QString &select, const QString &table);

/// The table that the qualifier stands for in the SELECT's own FROM, in capitals; empty when none.
QString TableOf(const QString &select, const QString &qualifier);

/// The SELECT with the further condition `condition` in its own WHERE. Empty when its shape would give other rows
/// than the ones that the same SELECT gives with the condition as a filter: a union, a common table expression, FIRST,
/// SKIP, ROWS, GROUP BY or HAVING.
QString WithCondition(const QString &select, const QString &condition);
