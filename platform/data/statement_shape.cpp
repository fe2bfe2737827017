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
