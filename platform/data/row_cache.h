#pragma once

#include "platform/data/row_filter.h"
#include "platform/db/query.h"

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

/// The rows of one run of a query. They are fetched as they are asked for, and all at once when they are arranged.
class RowCache
{
public:
    RowCache(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params);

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

private:
    std::vector<int> Sorted(const RowArrangement &arrangement);
    const std::vector<QString> &SearchKeys(int column);

    std::unique_ptr<TZyQuery> query;
    std::shared_ptr<const FieldList> fields;
    std::vector<QVariantList> rows;
    std::vector<int> shown;

    std::map<int, std::vector<QString>> searchKeys;
    std::pair<QString, bool> sortedBy;
    std::vector<int> sorted;
};
