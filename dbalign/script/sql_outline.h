#pragma once

#include <QBitArray>
#include <QString>

/// An SQL text told apart into code, comments and literals, so that a search finds only the statement's own words.
/// Its lines end with CR LF.
struct SqlOutline
{
    explicit SqlOutline(const QString &text);

    /// The text, position for position, with quotes all over its literals and quoted names, line breaks included, and
    /// blanks all over its comments, line breaks excepted.
    QString code;
    QBitArray inComment;
    /// False when the text ends inside a block comment.
    bool commentsClosed = true;
};

/// Whether a name could contain the character.
bool IsWordCharacter(QChar character);
