#include "dbalign/script/steps.h"

#include "dbalign/script/splitter.h"
#include "dbalign/script/sql_outline.h"

namespace {

const QString markerWord = "ZYDBCOMMIT";

enum class Place { Code, Comment };

bool HasMarkerWord(const QString &text, Place place)
{
    qsizetype start = text.indexOf(markerWord, 0, Qt::CaseInsensitive);
    if (start < 0)
        return false;
    const SqlOutline outline(text);
    const auto isBoundary = [&](qsizetype at) { return at < 0 || at >= text.size() || !IsWordCharacter(text[at]); };
    for (; start >= 0; start = text.indexOf(markerWord, start + 1, Qt::CaseInsensitive)) {
        const bool inPlace = place == Place::Comment ? outline.inComment[start] : outline.code[start] == text[start];
        if (inPlace && isBoundary(start - 1) && isBoundary(start + markerWord.size()))
            return true;
    }
    return false;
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

void AddStatement(std::vector<ScriptStep> &steps, const QString &statement)
{
    // The splitter goes by lines, so a marker may still share one with the SQL before it.
    const QString code = SqlOutline(statement).code;
    const qsizetype separator = code.lastIndexOf(';');
    const QString tail = statement.sliced(separator + 1);
    if (!IsCommit(code.sliced(separator + 1)) && !HasMarkerWord(tail, Place::Code))
        return AddSql(steps, statement);
    if (separator > 0)
        AddSql(steps, statement.first(separator));
    steps.push_back({ScriptStep::CommitMarker, tail.trimmed()});
}

/// The marker word on a line of its own needs no terminator to stand apart, so the SQL around it still runs.
QStringList SplitAtMarkerLines(const QString &statement)
{
    if (!statement.contains(markerWord, Qt::CaseInsensitive))
        return {statement};
    const QString code = SqlOutline(statement).code;
    QStringList parts;
    qsizetype start = 0;
    const auto cutAt = [&](qsizetype end) {
        if (!QStringView(code).sliced(start, end - start).trimmed().isEmpty())
            parts << statement.sliced(start, end - start).trimmed();
        start = end;
    };
    for (const QStringView line : QStringView(code).split(u"\r\n")) {
        const QStringView word = line.trimmed();
        if (word.compare(markerWord, Qt::CaseInsensitive) == 0) {
            cutAt(word.begin() - code.constBegin());
            cutAt(word.end() - code.constBegin());
        }
    }
    cutAt(code.size());
    return parts;
}

} // namespace

std::optional<std::vector<ScriptStep>> StepsOf(const QString &sql, const std::function<void()> &onLine)
{
    const QStringList lines = QString(sql).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    QStringList statements;
    if (!ParseSQL(lines, statements, ";", onLine))
        return std::nullopt;

    std::vector<ScriptStep> steps;
    for (const QString &statement : std::as_const(statements)) {
        for (const QString &part : SplitAtMarkerLines(statement))
            AddStatement(steps, part);
    }

    const QString whole = lines.join("\r\n");
    const bool endsWithMarker = !steps.empty() && steps.back().kind == ScriptStep::CommitMarker;
    if (!endsWithMarker && HasMarkerWord(whole, Place::Comment))
        steps.push_back({ScriptStep::CommitMarker, markerWord});

    if (steps.empty()) // for the server to refuse: an element that has lost its SQL is not a success
        steps.push_back({ScriptStep::Execute});
    else if (steps.size() == 1 && steps.front().kind == ScriptStep::CommitMarker)
        steps.front().text = whole.trimmed();
    return steps;
}
