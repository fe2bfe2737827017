#include "platform/data/row_filter.h"

#include "platform/data/comparison.h"
#include "platform/db/errors.h"

#include <QRegularExpression>

namespace {

using Operand = std::function<QVariant(const QVariantList &)>;

/// '_' stands for a whole character, and an emoji is one in two units.
int UnitsMatched(QStringView rest, QChar wanted)
{
    return wanted == '_' && rest.size() > 1 && rest[0].isHighSurrogate() ? 2 : 1;
}

/// Greedy matching that goes back only to the last '%', so that no pattern takes more than quadratic time.
bool Like(QStringView text, QStringView pattern, std::optional<QChar> escape)
{
    qsizetype at = 0;
    qsizetype patternAt = 0;
    qsizetype retryAt = 0;
    qsizetype retryPatternAt = -1;
    while (true) {
        if (patternAt < pattern.size()) {
            const bool escaped = pattern[patternAt] == escape && patternAt + 1 < pattern.size();
            const QChar wanted = pattern[patternAt + BoolToInt(escaped)];
            if (!escaped && wanted == '%') {
                retryPatternAt = ++patternAt;
                retryAt = at;
                continue;
            }
            if (at < text.size() && (text[at] == wanted || (!escaped && wanted == '_'))) {
                at += UnitsMatched(text.sliced(at), wanted);
                patternAt += escaped ? 2 : 1;
                continue;
            }
        } else if (at == text.size()) {
            return true;
        }
        if (retryPatternAt < 0 || retryAt == text.size())
            return false;
        at = ++retryAt;
        patternAt = retryPatternAt;
    }
}

/// A recursive-descent parser whose every rule answers the function that evaluates it.
class Parser
{
public:
    Parser(const QString &text, const FieldList &fields) : text(text), fields(fields)
    {
        static const QRegularExpression token(R"((?:'[^']*+')++|-?\d+(?:\.\d+)?|[\w.]+|<>|<=|>=|\S)");
        for (const QRegularExpressionMatch &match : token.globalMatch(text))
            tokens << match.captured();
    }

    RowFilter Whole()
    {
        RowFilter filter = Alternatives();
        if (!tokens.isEmpty())
            Refuse();
        return filter;
    }

private:
    static constexpr int deepest = 100;

    RowFilter Alternatives()
    {
        std::vector<RowFilter> terms{Conjunction()};
        while (Accept("OR"))
            terms.push_back(Conjunction());
        return [terms = std::move(terms)](const QVariantList &row) {
            return std::ranges::any_of(terms, [&](const RowFilter &term) { return term(row); });
        };
    }

    RowFilter Conjunction()
    {
        std::vector<RowFilter> terms{Condition()};
        while (Accept("AND"))
            terms.push_back(Condition());
        return [terms = std::move(terms)](const QVariantList &row) {
            return std::ranges::all_of(terms, [&](const RowFilter &term) { return term(row); });
        };
    }

    RowFilter Condition()
    {
        if (Accept("NOT"))
            return std::not_fn(Nested(&Parser::Condition));
        if (!Accept("("))
            return Test();
        RowFilter inner = Nested(&Parser::Alternatives);
        Expect(")");
        return inner;
    }

    RowFilter Test()
    {
        const Operand left = Value();
        if (Accept("IS")) {
            const bool negated = Accept("NOT");
            Expect("NULL");
            return [left, negated](const QVariantList &row) { return left(row).isNull() != negated; };
        }
        return Accept("LIKE") ? Likeness(left) : Comparison(left);
    }

    RowFilter Likeness(const Operand &left)
    {
        const Operand pattern = Value();
        std::optional<QChar> escape;
        if (Accept("ESCAPE")) {
            const QString literal = Take();
            if (literal.size() != 3 || literal[0] != '\'')
                Refuse();
            escape = literal[1];
        }
        return [left, pattern, escape](const QVariantList &row) {
            const QVariant value = left(row);
            return !value.isNull() && Like(DisplayText(value), pattern(row).toString(), escape);
        };
    }

    RowFilter Comparison(const Operand &left)
    {
        const QString sign = Take();
        if (!QStringList{"=", "<>", "<", "<=", ">", ">="}.contains(sign))
            Refuse();
        const bool ordering = sign != "=" && sign != "<>";
        return [left, right = Value(), sign, ordering](const QVariantList &row) {
            const QVariant first = left(row);
            const QVariant second = right(row);
            if (ordering && (first.isNull() || second.isNull()))
                return false;
            const int order = CompareValues(first, second);
            return sign.contains(order == 0 ? '=' : order < 0 ? '<' : '>');
        };
    }

    Operand Value()
    {
        if (Accept("UPPER")) {
            Expect("(");
            const Operand inner = Nested(&Parser::Value);
            Expect(")");
            return [inner](const QVariantList &row) {
                const QVariant value = inner(row);
                return value.isNull() ? value : QVariant(DisplayText(value).toUpper());
            };
        }
        if (Accept("NULL"))
            return Constant({});

        const QString token = Take();
        if (token.size() > 1 && token.startsWith('\''))
            return Constant(token.mid(1, token.size() - 2).replace("''", "'"));
        bool isNumber = false;
        if (const double number = token.toDouble(&isNumber); isNumber)
            return Constant(number);
        return [column = fields.IndexOf(token)](const QVariantList &row) { return row[column]; };
    }

    static Operand Constant(const QVariant &value)
    {
        return [value](const QVariantList &) { return value; };
    }

    template <class Result>
    Result Nested(Result (Parser::*rule)())
    {
        if (++depth > deepest)
            Refuse();
        Result result = (this->*rule)();
        --depth;
        return result;
    }

    bool Accept(const QString &word)
    {
        const bool found = !tokens.isEmpty() && SameName(tokens.first(), word);
        if (found)
            tokens.removeFirst();
        return found;
    }

    void Expect(const QString &word)
    {
        if (!Accept(word))
            Refuse();
    }

    QString Take()
    {
        if (tokens.isEmpty())
            Refuse();
        return tokens.takeFirst();
    }

    [[noreturn]] void Refuse() const { throw EZyException("Il filtro non è valido.", text); }

    const QString &text;
    const FieldList &fields;
    QStringList tokens;
    int depth = 0;
};

} // namespace

RowFilter CompileFilter(const QString &text, const FieldList &fields)
{
    return Parser(text, fields).Whole();
}
