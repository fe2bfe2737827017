#pragma once

#include <QStringList>

/// The text as a literal of SQL or of an in-memory filter. It is the only way for outside text to enter either.
QString QuotedStr(const QString &text);

/// The text as a LIKE pattern that matches itself alone, for use with `ESCAPE '\'`.
QString EscapedForLike(const QString &text);

/// The statement with blanks in place of its comments and of what stands between quotes. Positions are unchanged,
/// so a pattern found here is found in the statement's own words and never in a literal.
QString CodeOf(const QString &sql);

/// A statement as the server takes it: each `:name` has become `?`.
struct PositionalSql
{
    QString text;
    QStringList names; ///< one for each `?`, repeats included
};

PositionalSql CreateParams(const QString &sql);
