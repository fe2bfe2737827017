#include "dbalign/script/splitter.h"

#include "dbalign/script/sql_outline.h"

namespace {

const QString lineBreak = "\r\n";

bool IsBlank(QChar character)
{
    return character <= ' ';
}

QStringView WithoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

/// Walks a text once. It decides by the outline's code, and copies from the text itself.
class Splitter
{
public:
    Splitter(const QStringList &lines, QString terminator, const std::function<void()> &onLine)
        : text(lines.join(lineBreak)), outline(text), terminator(std::move(terminator)), onLine(onLine)
    {
    }

    bool Split(QStringList &statements)
    {
        if (!outline.commentsClosed)
            return false;
        while ((position = NextWord(position, text.size())) < text.size()) {
            if (!TakeStrayCommentEnd(statements) && !TakeSetTerm())
                statements << TakeStatement();
        }
        statements.removeAll(QString());
        return true;
    }

private:
    bool TakeStrayCommentEnd(QStringList &statements)
    {
        if (WithoutTrailingBlanks(Code(position, LineEnd())) != u"*/")
            return false;
        if (!statements.isEmpty())
            statements.last() += "*/";
        position += 2;
        return true;
    }

    /// The line names the new terminator, and may end with the old one: "SET TERM ^ ;" or "SET TERM ^;".
    bool TakeSetTerm()
    {
        const QStringView command = u"SET TERM";
        const qsizetype lineEnd = LineEnd();
        if (!Code(position, lineEnd).startsWith(command, Qt::CaseInsensitive))
            return false;
        const qsizetype start = NextWord(position + command.size(), lineEnd);
        const QStringView rest = Code(start, lineEnd);
        QStringView word(rest.begin(), std::ranges::find_if(rest, IsBlank));
        if (word.isEmpty())
            return false;

        const auto oldTerminatorAt = [&](qsizetype at) { return Code(at, lineEnd).startsWith(terminator); };
        if (const qsizetype attached = word.indexOf(terminator, 1);
            attached > 0 && !oldTerminatorAt(NextWord(start + word.size(), lineEnd)))
            word.truncate(attached);
        position = NextWord(start + word.size(), lineEnd);
        if (oldTerminatorAt(position))
            position += terminator.size();
        terminator = word.toString();
        return true;
    }

    QString TakeStatement()
    {
        QStringList kept;
        for (bool ended = false; !ended && position < text.size();) {
            if (onLine)
                onLine();
            qsizetype end = LineEnd();
            const QStringView code = WithoutTrailingBlanks(Code(position, end));
            ended = code.endsWith(terminator);
            // A comment that opens after the terminator still belongs to this statement, to its end.
            while (ended && end < text.size() && outline.inComment[end])
                ++end;

            QString line = text.sliced(position, end - position);
            if (ended)
                line.remove(code.size() - terminator.size(), terminator.size());
            if (!std::ranges::all_of(line, IsBlank))
                kept << line;
            position = ended ? end : end + lineBreak.size();
        }
        return WithoutTrailingBlanks(kept.join(lineBreak)).toString();
    }

    QStringView Code(qsizetype start, qsizetype end) const
    {
        return QStringView(outline.code).sliced(start, end - start);
    }

    /// A line that ends inside a literal goes on.
    qsizetype LineEnd() const
    {
        const qsizetype end = outline.code.indexOf(lineBreak, position);
        return end < 0 ? text.size() : end;
    }

    qsizetype NextWord(qsizetype from, qsizetype limit) const
    {
        while (from < limit && IsBlank(outline.code[from]))
            ++from;
        return from;
    }

    const QString text;
    const SqlOutline outline;
    QString terminator;
    const std::function<void()> &onLine;
    qsizetype position = 0;
};

} // namespace

bool ParseSQL(const QStringList &lines, QStringList &statements, const QString &terminator,
              const std::function<void()> &onLine)
{
    return Splitter(lines, terminator, onLine).Split(statements);
}
