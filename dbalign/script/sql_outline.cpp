#include "dbalign/script/sql_outline.h"

namespace {

/// The two signs that open and close a comment or a literal.
struct Enclosure
{
    qsizetype openingSize;
    QString closing;
    bool comment = false;
};

/// A q-string chooses its own delimiter: q'!it's!' or q'{it's}'.
QChar ClosingDelimiter(QChar opening)
{
    const qsizetype bracket = QStringView(u"([{<").indexOf(opening);
    return bracket < 0 ? opening : QStringView(u")]}>")[bracket];
}

std::optional<Enclosure> EnclosureAt(QStringView text, qsizetype position)
{
    const QStringView rest = text.sliced(position);
    const QChar first = rest[0];
    const QChar second = rest.size() > 1 ? rest[1] : QChar();
    if (first == '\'' || first == '"') // a doubled quote reads as two literals in a row, which comes to the same
        return Enclosure{1, first};
    if (first == '/' && second == '*')
        return Enclosure{2, "*/", true};
    if (first == '-' && second == '-')
        return Enclosure{2, "\r\n", true};
    if (second == '\'' && (first == 'q' || first == 'Q') && rest.size() > 2 &&
        (position == 0 || !IsWordCharacter(text[position - 1])))
        return Enclosure{3, QString(ClosingDelimiter(rest[2])) + '\''};
    return std::nullopt;
}

} // namespace

SqlOutline::SqlOutline(const QString &text) : code(text), inComment(text.size())
{
    for (qsizetype position = 0; position < text.size();) {
        const std::optional<Enclosure> enclosure = EnclosureAt(text, position);
        if (!enclosure) {
            ++position;
            continue;
        }

        const bool endsWithItsLine = enclosure->closing == "\r\n";
        const qsizetype closing = text.indexOf(enclosure->closing, position + enclosure->openingSize);
        const qsizetype end = closing < 0 ? text.size() : closing + (endsWithItsLine ? 0 : enclosure->closing.size());
        if (closing < 0 && enclosure->comment && !endsWithItsLine)
            commentsClosed = false;

        for (; position < end; ++position) {
            inComment[position] = enclosure->comment;
            if (!enclosure->comment)
                code[position] = '\'';
            else if (text[position] > ' ')
                code[position] = ' ';
        }
    }
}

bool IsWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == '_' || character == '$';
}
