#pragma once

#include "platform/data/row_filter.h"
#include "platform/db/query.h"

#include <QSet>

#include <functional>
#include <map>

/// Which rows of a result are shown, and in what order.
struct RowArrangement
{
    QString filter;     ///< an expression of `CompileFilter`; empty for all rows
    QString sortFields; ///< names separated by ';'; empty for the query's own order
    bool descending = false;
    QString prefixField; ///< only rows whose field begins with `prefix`, whatever the case and the accents
    QString prefix;

    bool operator==(const RowArrangement &) const = default;
};

/// How a query orders its rows: negative when the first comes before the second, 0 when it leaves them in any order.
using RowOrder = std::function<int(const QVariantList &first, const QVariantList &second)>;

/// The rows of one run of a query. They are fetched as they are asked for, and all at once when they are arranged.
class RowCache
{
public:
    /// The last `hidden` columns of the query are kept in the rows but are not among the fields.
    RowCache(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params, int hidden = 0);

    const std::shared_ptr<const FieldList> &Fields() const { return fields; }
    /// How many rows can be shown without fetching.
    int Available() const { return static_cast<int>(shown.size()); }
    bool Complete() const { return query == nullptr; }
    /// Fetches until `count` rows are available, and answers whether there are that many.
    bool FetchUpTo(int count);
    void FetchAll();

    const QVariantList &Row(int position) const { return rows[shown[position]]; }
    /// What a search compares of a cell; it is worked out once.
    const QString &KeyOf(int position, int column) { return SearchKeys(column)[shown[position]]; }

    /// Answers where the row at `position` has gone, or -1. A wrong arrangement raises and changes nothing.
    int Arrange(const RowArrangement &arrangement, int position);

    /// Puts `fresh`, the rows that the query now gives for the key, in place of those that have the key: where `order`
    /// puts them, or without one where the first of them stood. One whose place lies beyond the rows fetched comes
    /// when the rows before it do, and the query's own rows of that key are not taken any more. Rearrange afterwards.
    void Replace(int keyColumn, const QVariant &key, std::vector<QVariantList> fresh, const RowOrder &order);

private:
    void Append(QVariantList row);
    static void ShareTextsOfRowAbove(QVariantList &row, const QVariantList &above);
    void InsertAt(std::size_t place, QVariantList row);

    std::vector<int> Sorted(const RowArrangement &arrangement);
    const std::vector<QString> &SearchKeys(int column);

    std::unique_ptr<TZyQuery> query;
    std::shared_ptr<const FieldList> fields;
    std::vector<QVariantList> rows;
    std::vector<int> shown;

    // Rows that a save wrote: those whose place is still to come, and the keys whose rows the query no longer gives.
    std::vector<QVariantList> late;
    RowOrder lateOrder;
    int replacedColumn = -1;
    QSet<QString> replaced;

    std::map<int, std::vector<QString>> searchKeys;
    std::pair<QString, bool> sortedBy;
    std::vector<int> sorted;
};
