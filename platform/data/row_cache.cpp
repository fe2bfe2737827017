#include "platform/data/row_cache.h"

#include "platform/data/comparison.h"

#include <numeric>
#include <ranges>

RowCache::RowCache(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params)
    : query(std::make_unique<TZyQuery>(connection, sql))
{
    query->Open(params);
    fields = query->Fields();
}

bool RowCache::FetchUpTo(int count)
{
    while (query && Available() < count) {
        if (auto row = query->Fetch()) {
            shown.push_back(static_cast<int>(rows.size()));
            rows.push_back(std::move(row->values));
        } else {
            query.reset();
        }
    }
    return Available() >= count;
}

void RowCache::FetchAll()
{
    FetchUpTo(std::numeric_limits<int>::max());
}

int RowCache::Arrange(const RowArrangement &arrangement, int position)
{
    const bool plain = arrangement.filter.isEmpty() && arrangement.sortFields.isEmpty() && arrangement.prefix.isEmpty();
    if (!plain)
        FetchAll();

    std::vector<int> arranged = Sorted(arrangement);
    if (!arrangement.prefix.isEmpty()) {
        const std::vector<QString> &keys = SearchKeys(fields->IndexOf(arrangement.prefixField));
        std::erase_if(arranged,
                      [&, prefix = SearchKey(arrangement.prefix)](int row) { return !keys[row].startsWith(prefix); });
    }
    if (!arrangement.filter.isEmpty()) {
        const RowFilter passes = CompileFilter(arrangement.filter, *fields);
        std::erase_if(arranged, [&](int row) { return !passes(rows[row]); });
    }

    const int followed = position >= 0 ? shown[position] : -1;
    shown = std::move(arranged);
    const auto found = std::ranges::find(shown, followed);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

std::vector<int> RowCache::Sorted(const RowArrangement &arrangement)
{
    const std::pair order(arrangement.sortFields, arrangement.descending);
    if (order == sortedBy && sorted.size() == rows.size())
        return sorted;

    std::vector<int> result(rows.size());
    std::iota(result.begin(), result.end(), 0);
    // Stable passes from the last field to the first leave the first in charge.
    const QStringList names = arrangement.sortFields.split(';', Qt::SkipEmptyParts);
    for (const QString &name : names | std::views::reverse) {
        const int column = fields->IndexOf(name);
        const auto *keys = (*fields)[column].type == TField::Type::Text ? &SearchKeys(column) : nullptr;
        std::ranges::stable_sort(result, [&](int left, int right) {
            if (arrangement.descending)
                std::swap(left, right);
            return keys ? (*keys)[left] < (*keys)[right] : CompareValues(rows[left][column], rows[right][column]) < 0;
        });
    }
    sortedBy = order;
    return sorted = std::move(result);
}

const std::vector<QString> &RowCache::SearchKeys(int column)
{
    std::vector<QString> &keys = searchKeys[column];
    while (keys.size() < rows.size())
        keys.push_back(SearchKey(DisplayText(rows[keys.size()][column])));
    return keys;
}
