#include "platform/db/sql_text.h"

#include <QRegularExpression>

QString QuotedStr(const QString &text)
{
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

QString EscapedForLike(const QString &text)
{
    return QString(text).replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}

QString CodeOf(const QString &sql)
{
    static const QRegularExpression inert(R"('[^']*'|"[^"]*"|--[^\n]*|/\*.*?\*/)",
                                          QRegularExpression::DotMatchesEverythingOption);
    QString code = sql;
    for (const QRegularExpressionMatch &match : inert.globalMatch(sql))
        std::fill_n(code.begin() + match.capturedStart(), match.capturedLength(), ' ');
    return code;
}

PositionalSql CreateParams(const QString &sql)
{
    static const QRegularExpression parameter(R"(:([A-Za-z_]\w*))");
    PositionalSql result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : parameter.globalMatch(CodeOf(sql))) {
        result.text += sql.mid(copied, match.capturedStart() - copied) + '?';
        result.names << match.captured(1);
        copied = match.capturedEnd();
    }
    result.text += sql.mid(copied);
    return result;
}
