#include "platform/data/row_cache.h"

#include "platform/data/comparison.h"

#include <numeric>
#include <ranges>

RowCache::RowCache(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params, int hidden)
    : query(std::make_unique<TZyQuery>(connection, sql))
{
    query->Open(params);
    fields = query->Fields();
    if (hidden > 0) {
        FieldList visible;
        visible.assign(fields->begin(), fields->end() - hidden);
        fields = std::make_shared<const FieldList>(std::move(visible));
    }
}

bool RowCache::FetchUpTo(int count)
{
    while (query && Available() < count) {
        std::optional<Record> row = query->Fetch();
        if (!row) {
            query.reset();
            for (QVariantList &each : std::exchange(late, {}))
                Append(std::move(each));
        } else if (replacedColumn < 0 || !replaced.contains(row->values[replacedColumn].toString())) {
            while (!late.empty() && lateOrder && lateOrder(late.front(), row->values) < 0) {
                Append(std::move(late.front()));
                late.erase(late.begin());
            }
            Append(std::move(row->values));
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

void RowCache::Replace(int keyColumn, const QVariant &key, std::vector<QVariantList> fresh, const RowOrder &order)
{
    // Keys are integers as a rule, and a list may have tens of thousands of rows.
    const bool integral = key.typeId() == QMetaType::Int;
    const int wanted = integral ? key.toInt() : 0;
    const auto hasKey = [&](const QVariantList &row) {
        const QVariant &value = row[keyColumn];
        if (integral && value.typeId() == QMetaType::Int)
            return *static_cast<const int *>(value.constData()) == wanted;
        return value == key;
    };
    std::erase_if(late, hasKey);
    if (!Complete()) {
        replacedColumn = keyColumn;
        replaced.insert(key.toString());
    }

    std::optional<std::size_t> former;
    for (std::size_t row = rows.size(); row-- > 0;) {
        if (!hasKey(rows[row]))
            continue;
        former = row;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
        for (auto &[column, keys] : searchKeys) {
            if (row < keys.size())
                keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(row));
        }
    }

    const auto before = [&](const QVariantList &row, const QVariantList &other) { return order(row, other) < 0; };
    for (QVariantList &row : fresh) {
        std::size_t place = rows.size();
        if (order)
            place = static_cast<std::size_t>(std::ranges::upper_bound(rows, row, before) - rows.begin());
        else if (former)
            place = std::min((*former)++, rows.size());
        if (place < rows.size() || Complete()) {
            InsertAt(place, std::move(row));
        } else {
            lateOrder = order;
            late.insert(order ? std::ranges::upper_bound(late, row, before) : late.end(), std::move(row));
        }
    }
    // What was sorted or shown counts the rows as they were.
    sortedBy = {QString(QChar(0)), false};
    shown.clear();
}

void RowCache::Append(QVariantList row)
{
    if (!rows.empty())
        ShareTextsOfRowAbove(row, rows.back());
    shown.push_back(static_cast<int>(rows.size()));
    rows.push_back(std::move(row));
}

void RowCache::ShareTextsOfRowAbove(QVariantList &row, const QVariantList &above)
{
    // A text that the row above also has is kept once: a column of one value (a category, a kind) or the column that
    // the query sorts by repeats its text over tens of thousands of rows, and each copy would be an allocation.
    const qsizetype columns = std::min(row.size(), above.size());
    for (qsizetype column = 0; column < columns; ++column) {
        QVariant &cell = row[column];
        const QVariant &over = above[column];
        if (cell.typeId() != QMetaType::QString || over.typeId() != QMetaType::QString)
            continue;
        const auto &text = *static_cast<const QString *>(cell.constData());
        if (!text.isEmpty() && text == *static_cast<const QString *>(over.constData()))
            cell = over;
    }
}

void RowCache::InsertAt(std::size_t place, QVariantList row)
{
    for (auto &[column, keys] : searchKeys) {
        if (place <= keys.size())
            keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(place), SearchKey(DisplayText(row[column])));
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place), std::move(row));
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
