#include "platform/data/statement_shape.h"

#include "platform/db/errors.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace {

/// The statement's code in capitals, with blanks for all that stands in brackets.
QString OutermostCode(const QString &sql)
{
    QString code = CodeOf(sql).toUpper();
    int depth = 0;
    for (QChar &character : code) {
        if (character == '(')
            ++depth;
        else if (character == ')')
            --depth;
        else if (depth > 0)
            character = ' ';
    }
    return code;
}

} // namespace

StatementShape ShapeOf(const QString &statement)
{
    static const QRegularExpression opening(
        R"(^\s*(?:(INSERT)\s+INTO|(DELETE\s+FROM|MERGE\s+INTO(?=[\s\S]*\bTHEN\s+DELETE\s*$))|UPDATE)\s+(\w+))");
    static const QRegularExpression currentKey(R"((\w+)\s*(?:=|LIKE)\s*:ZYCURRID\b)");
    const QString code = CodeOf(statement).toUpper();
    const auto match = opening.match(code);
    if (!match.hasMatch())
        throw EZyInternalError("Una lista di istruzioni ammette solo INSERT, UPDATE e DELETE.", statement);

    const StatementKind kind = match.hasCaptured(1)   ? StatementKind::Insert
                               : match.hasCaptured(2) ? StatementKind::Delete
                                                      : StatementKind::Modify;
    return {kind, match.captured(3), currentKey.match(code).captured(1)};
}

QString FirstTableOf(const QString &select)
{
    static const QRegularExpression from(R"(\bFROM\s+(\w+))");
    return from.match(OutermostCode(select)).captured(1);
}

bool HasOrder(const QString &select)
{
    static const QRegularExpression orderBy(R"(\bORDER\s+BY\b)");
    return OutermostCode(select).contains(orderBy);
}

namespace {

/// Where the first of these clauses of the SELECT's own begins at or after `from`; the text's end when none does.
qsizetype ClauseAfter(const QString &code, const QRegularExpression &clauses, qsizetype from)
{
    const auto match = clauses.match(code, from);
    return match.hasMatch() ? match.capturedStart() : code.size();
}

bool IsUnion(const QString &code)
{
    static const QRegularExpression unionWord(R"(\bUNION\b)");
    return code.contains(unionWord);
}

} // namespace

std::optional<std::vector<OrderTerm>> OrderTermsOf(const QString &select)
{
    static const QRegularExpression orderBy(R"(\bORDER\s+BY\b)");
    static const QRegularExpression end(R"(\b(?:ROWS|FOR\s+UPDATE|WITH\s+LOCK)\b)");
    static const QRegularExpression term(
        R"(^\s*(?:(\d+)|(?:(\w+)\s*\.\s*)?(\w+))(?:\s+(ASC|ASCENDING|DESC|DESCENDING))?\s*$)");
    const QString code = OutermostCode(select);
    if (IsUnion(code))
        return std::nullopt;
    const auto found = orderBy.match(code);
    if (!found.hasMatch())
        return std::vector<OrderTerm>{};

    const qsizetype start = found.capturedEnd();
    std::vector<OrderTerm> terms;
    for (const QString &text : code.mid(start, ClauseAfter(code, end, start) - start).split(',')) {
        const auto match = term.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        terms.push_back({.qualifier = match.captured(2),
                         .name = match.captured(3),
                         .position = match.captured(1).toInt(),
                         .descending = match.captured(4).startsWith("DESC")});
    }
    return terms;
}

std::vector<TableReading> TablesOf(const QString &select)
{
    static const QRegularExpression from(R"(\bFROM\b)");
    static const QRegularExpression source(R"((?:\bFROM|\bJOIN|,)\s+(\w+)(?:\s+(?:AS\s+)?(\w+))?)");
    static const QRegularExpression keyword(
        R"(^(?:ON|WHERE|JOIN|LEFT|RIGHT|INNER|FULL|OUTER|CROSS|NATURAL|GROUP|ORDER|PLAN|UNION|ROWS|FOR|WITH)$)");
    const QString code = OutermostCode(select);
    const qsizetype start = code.indexOf(from);
    if (start < 0)
        return {};
    // The sources end where the clauses after them begin: an ORDER BY lists names after commas too.
    static const QRegularExpression after(R"(\b(?:WHERE|GROUP\s+BY|HAVING|PLAN|ORDER\s+BY|ROWS|UNION|FOR\s+UPDATE)\b)");
    const qsizetype end = ClauseAfter(code, after, start);
    std::vector<TableReading> sources;
    for (const auto &match : source.globalMatch(code.mid(start, end - start))) {
        const QString alias = match.captured(2);
        const bool aliased = !alias.isEmpty() && !keyword.match(alias).hasMatch();
        sources.push_back({match.captured(1), aliased ? alias : match.captured(1)});
    }
    return sources;
}

bool IsDistinct(const QString &select)
{
    static const QRegularExpression distinct(R"(^\s*SELECT\s+(?:FIRST\s+\S+\s+|SKIP\s+\S+\s+)*DISTINCT\b)");
    return OutermostCode(select).contains(distinct);
}

QString WithColumns(const QString &select, const QStringList &columns)
{
    static const QRegularExpression from(R"(\bFROM\b)");
    static const QRegularExpression unsafe(R"(^\s*WITH\b|\bGROUP\s+BY\b)");
    static const QRegularExpression everything(R"(^\s*SELECT\s+\*\s*$)");
    const QString code = OutermostCode(select);
    if (code.size() != select.size() || IsUnion(code) || code.contains(unsafe))
        return {};
    const qsizetype start = code.indexOf(from);
    if (start < 0 || columns.isEmpty())
        return {};
    QString head = select.left(start);
    if (everything.match(code.left(start)).hasMatch()) {
        const std::vector<TableReading> sources = TablesOf(select);
        if (sources.size() != 1)
            return {};
        head = QString("SELECT %1.* ").arg(sources.front().qualifier);
    }
    return head.trimmed() + ", " + columns.join(", ") + ' ' + select.mid(start);
}

QString QualifierOf(const QString &select, const QString &table)
{
    QStringList qualifiers;
    for (const auto &[name, qualifier] : TablesOf(select)) {
        if (name == table.toUpper())
            qualifiers << qualifier;
    }
    return qualifiers.size() == 1 ? qualifiers.front() : QString();
}

QString TableOf(const QString &select, const QString &qualifier)
{
    for (const auto &[name, each] : TablesOf(select)) {
        if (each == qualifier.toUpper())
            return name;
    }
    return {};
}

QString WithCondition(const QString &select, const QString &condition)
{
    static const QRegularExpression unsafe(
        R"(^\s*WITH\b|^\s*SELECT\s+(?:FIRST|SKIP)\b|\b(?:ROWS|GROUP\s+BY|HAVING)\b)");
    static const QRegularExpression from(R"(\bFROM\b)");
    static const QRegularExpression where(R"(\bWHERE\b)");
    static const QRegularExpression after(R"(\b(?:PLAN|ORDER\s+BY|FOR\s+UPDATE|WITH\s+LOCK)\b)");
    const QString code = OutermostCode(select);
    // Capitals may be longer than the letters they stand for, and then positions here are not those of the text.
    if (code.size() != select.size() || IsUnion(code) || code.contains(unsafe) || !code.contains(from))
        return {};

    const auto found = where.match(code);
    if (!found.hasMatch()) {
        const qsizetype end = ClauseAfter(code, after, code.indexOf(from));
        return select.left(end) + " WHERE " + condition + ' ' + select.mid(end);
    }
    const qsizetype start = found.capturedEnd();
    const qsizetype end = ClauseAfter(code, after, start);
    return select.left(start) + " (" + select.mid(start, end - start) + ") AND " + condition + ' ' + select.mid(end);
}
