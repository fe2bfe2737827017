#include "dbalign/script/steps.h"

#include "dbalign/script/splitter.h"
#include "dbalign/script/sql_outline.h"

namespace {

const QString markerWord = "ZYDBCOMMIT";

enum class Place { Code, Comment };

/// Where the marker word stands as a word of its own, in the code or in the comments of the text.
QList<qsizetype> MarkerWordsIn(const QString &text, Place place)
{
    QList<qsizetype> found;
    qsizetype start = text.indexOf(markerWord, 0, Qt::CaseInsensitive);
    if (start < 0)
        return found;
    const SqlOutline outline(text);
    const auto isBoundary = [&](qsizetype at) { return at < 0 || at >= text.size() || !IsWordCharacter(text[at]); };
    for (; start >= 0; start = text.indexOf(markerWord, start + 1, Qt::CaseInsensitive)) {
        const bool inPlace = place == Place::Comment ? outline.inComment[start] : outline.code[start] == text[start];
        if (inPlace && isBoundary(start - 1) && isBoundary(start + markerWord.size()))
            found << start;
    }
    return found;
}

bool IsCommit(const QString &code)
{
    static const QStringList forms = {"COMMIT",
                                      "COMMIT WORK",
                                      "COMMIT WORK RETAIN",
                                      "COMMIT RETAIN",
                                      "COMMIT RETAIN SNAPSHOT",
                                      "COMMIT WORK RETAIN SNAPSHOT"};
    return forms.contains(code.simplified(), Qt::CaseInsensitive);
}

void AddSql(std::vector<ScriptStep> &steps, const QString &statement)
{
    if (steps.empty() || steps.back().kind != ScriptStep::Execute)
        steps.push_back({ScriptStep::Execute});
    steps.back().text += statement + "\r\n";
}

/// The splitter goes by lines, so a COMMIT may still share one with the statement before it.
void AddStatement(std::vector<ScriptStep> &steps, const QString &statement)
{
    const QString code = SqlOutline(statement).code;
    if (code.trimmed().isEmpty())
        return;
    const qsizetype separator = code.lastIndexOf(';');
    if (!IsCommit(code.sliced(separator + 1)))
        return AddSql(steps, statement.trimmed());
    if (separator > 0)
        AddSql(steps, statement.first(separator).trimmed());
    steps.push_back({ScriptStep::CommitMarker, statement.sliced(separator + 1).trimmed()});
}

/// The marker word ends the statement before it, with or without a terminator, and the SQL after it goes on after it:
/// no SQL around the word is lost.
void AddStatementWithMarkers(std::vector<ScriptStep> &steps, const QString &statement)
{
    const QList<qsizetype> markers = MarkerWordsIn(statement, Place::Code);
    if (markers.isEmpty())
        return AddStatement(steps, statement);

    const QString code = SqlOutline(statement).code;
    const auto isBlank = [&](qsizetype at) { return code[at] <= ' '; };
    qsizetype start = 0;
    for (const qsizetype marker : markers) {
        qsizetype end = marker;
        while (end > start && isBlank(end - 1))
            --end;
        if (end > start && code[end - 1] == ';')
            --end;
        AddStatement(steps, statement.sliced(start, end - start));
        steps.push_back({ScriptStep::CommitMarker, statement.sliced(marker, markerWord.size())});

        start = marker + markerWord.size();
        while (start < code.size() && isBlank(start))
            ++start;
        if (start < code.size() && code[start] == ';')
            ++start;
    }
    AddStatement(steps, statement.sliced(start));
}

} // namespace

std::optional<std::vector<ScriptStep>> StepsOf(const QString &sql, const std::function<void()> &onLine)
{
    const QStringList lines = QString(sql).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    QStringList statements;
    if (!ParseSQL(lines, statements, ";", onLine))
        return std::nullopt;

    std::vector<ScriptStep> steps;
    for (const QString &statement : std::as_const(statements))
        AddStatementWithMarkers(steps, statement);

    // In a comment the word cannot end a statement; it reopens the connection once all the SQL has run.
    const QString whole = lines.join("\r\n");
    const bool endsWithMarker = !steps.empty() && steps.back().kind == ScriptStep::CommitMarker;
    if (!endsWithMarker && !MarkerWordsIn(whole, Place::Comment).isEmpty())
        steps.push_back({ScriptStep::CommitMarker, markerWord});

    if (steps.empty()) // for the server to refuse: an element that has lost its SQL is not a success
        steps.push_back({ScriptStep::Execute});
    else if (steps.size() == 1 && steps.front().kind == ScriptStep::CommitMarker)
        steps.front().text = whole.trimmed();
    return steps;
}
