#include "platform/data/row_filter.h"
#include "platform/db/sql_text.h"
#include "tests/fuzz/targets.h"

namespace {

FieldList Fields()
{
    FieldList fields;
    fields.assign(
        {{.name = "S"}, {.name = "I", .type = TField::Type::Integer}, {.name = "D", .type = TField::Type::Date}});
    return fields;
}

void CheckAsExpression(const QString &text)
{
    const auto filter = UnlessRefused([&] { return CompileFilter(text, Fields()); });
    const auto opposite = UnlessRefused([&] { return CompileFilter("NOT (" + text + ")", Fields()); });
    if (!filter || !opposite)
        return;
    const QVariantList rows[] = {{"d'Età 100%", 7, QDate(2024, 2, 29)}, {"", 0, QDate(1, 1, 1)}, {{}, {}, {}}};
    for (const QVariantList &row : rows) {
        // A row is refused when its date is compared with what is no date.
        const auto passes = UnlessRefused([&] { return (*filter)(row); });
        Check(!passes || *passes != (*opposite)(row), "NOT turns the answer round");
    }
}

void CheckAsValue(const QString &text)
{
    const auto passes = [](const QString &filter, const QString &value) {
        return CompileFilter(filter, Fields())({value, {}, {}});
    };
    const auto like = [](const QString &pattern) { return "s LIKE " + QuotedStr(pattern) + " ESCAPE '\\'"; };
    for (const QString &filter : {"s = " + QuotedStr(text), like(EscapedForLike(text))}) {
        Check(passes(filter, text), "a quoted text matches itself");
        Check(!passes(filter, text + 'x') && !passes(filter, 'x' + text), "a quoted text matches no longer one");
    }
    Check(passes(like('%' + EscapedForLike(text) + '%'), "%_" + text + '\\'), "a text is found inside another");
    Check(passes(like(QString(text.toUcs4().size(), '_')), text), "an underscore stands for one character");
}

} // namespace

void FuzzFilter(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    CheckAsExpression(text);
    CheckAsValue(text);
}
