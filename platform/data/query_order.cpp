#include "platform/data/query_order.h"

#include "platform/data/comparison.h"
#include "platform/data/statement_shape.h"

namespace {

/// A character beyond the first 65,536 is two halves, each above all of those.
int CodePoint(QChar character)
{
    return character.isSurrogate() ? 0x10000 + character.unicode() : character.unicode();
}

/// As if the shorter text had blanks up to the length of the longer.
int CompareTexts(const QString &first, const QString &second)
{
    for (qsizetype at = 0, length = std::max(first.size(), second.size()); at < length; ++at) {
        const int left = CodePoint(at < first.size() ? first[at] : QChar(' '));
        const int right = CodePoint(at < second.size() ? second[at] : QChar(' '));
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

int FieldOf(const OrderTerm &term, const QString &select, const FieldList &fields)
{
    if (term.position > 0)
        return term.position <= static_cast<int>(fields.size()) ? term.position - 1 : -1;
    if (term.qualifier.isEmpty())
        return fields.Find(term.name);
    const QString table = TableOf(select, term.qualifier);
    const auto matches = [&](const TField &field) {
        return !table.isEmpty() && SameName(field.table, table) && SameName(field.column, term.name);
    };
    const auto found = std::ranges::find_if(fields, matches);
    if (found == fields.end() || std::find_if(found + 1, fields.end(), matches) != fields.end())
        return -1;
    return static_cast<int>(found - fields.begin());
}

} // namespace

std::optional<RowOrder> QueryOrder(const QString &select, const FieldList &fields)
{
    const auto terms = OrderTermsOf(select);
    if (!terms)
        return std::nullopt;
    if (terms->empty())
        return RowOrder{};

    struct Key
    {
        int field;
        bool text;
        bool descending;
    };
    std::vector<Key> keys;
    for (const OrderTerm &term : *terms) {
        const int field = FieldOf(term, select, fields);
        if (field < 0)
            return std::nullopt;
        keys.push_back({field, fields[field].type == TField::Type::Text, term.descending});
    }
    return [keys](const QVariantList &first, const QVariantList &second) {
        for (const Key &key : keys) {
            const QVariant &left = first[key.field];
            const QVariant &right = second[key.field];
            const bool texts = key.text && !left.isNull() && !right.isNull();
            if (const int order = texts ? CompareTexts(left.toString(), right.toString()) : CompareValues(left, right))
                return key.descending ? -order : order;
        }
        return 0;
    };
}
