#include "dbalign/script/sql_outline.h"
#include "dbalign/script/steps.h"
#include "platform/db/sql_text.h"
#include "tests/fuzz/targets.h"

#include <QRegularExpression>

namespace {

QString WithScriptLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}

/// What the server makes of a text: its literals whole, and its code without blanks and terminators.
QString Substance(const QString &sql)
{
    const QString code = SqlOutline(sql).code;
    QString substance;
    for (qsizetype at = 0; at < sql.size(); ++at) {
        if (code[at] > ' ' && code[at] != ';')
            substance += sql[at];
    }
    while (!substance.isEmpty() && substance.back() <= ' ') // in a literal that is never closed
        substance.chop(1);
    return substance;
}

void CheckNoSqlIsLost(const QString &sql)
{
    const auto steps = StepsOf(sql);
    const SqlOutline outline(sql);
    Check(steps.has_value() == outline.commentsClosed, "only an open comment is refused");

    const auto mentions = [&](const char *word) { return outline.code.contains(word, Qt::CaseInsensitive); };
    if (!steps || mentions("SET TERM") || mentions("*/"))
        return; // these speak to the splitter, and are not passed on

    // Markers are SQL of the text too, in their places, except one that a comment asks for, after all the rest.
    static const QRegularExpression markerWords("(ZYDB)?COMMIT|WORK|RETAIN|SNAPSHOT",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString substance = Substance(sql);
    qsizetype kept = 0;
    for (const ScriptStep &step : *steps) {
        const QString part = Substance(step.text);
        if (step.kind == ScriptStep::CommitMarker)
            Check(QString(part).remove(markerWords).isEmpty(), "a marker holds no other SQL");
        if (QStringView(substance).sliced(kept).startsWith(part))
            kept += part.size();
        else
            Check(step.kind == ScriptStep::CommitMarker && &step == &steps->back(), "the steps hold the SQL in order");
    }
    Check(kept == substance.size(), "the steps hold all the SQL and no other");
}

void CheckLiteralIsLeftAlone(const QString &text)
{
    const QString statement = "UPDATE t SET s = " + QuotedStr(text);
    const std::vector<ScriptStep> expected{{ScriptStep::Execute, statement + "\r\n"},
                                           {ScriptStep::CommitMarker, "COMMIT"}};
    Check(StepsOf(statement + ";\nCOMMIT;") == expected, "nothing in a literal ends its statement");
    Check(StepsOf("SET TERM ^ ;\n" + statement + "^\nSET TERM ; ^\nCOMMIT;") == expected,
          "another terminator gives the same steps");
}

} // namespace

void FuzzSplitter(const QByteArray &input)
{
    const QString text = WithScriptLineBreaks(QString::fromUtf8(input));
    CheckNoSqlIsLost(text);
    CheckLiteralIsLeftAlone(text);
}
