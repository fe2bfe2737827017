#include "dbalign/script/sql_outline.h"
#include "dbalign/script/steps.h"
#include "platform/db/sql_text.h"
#include "tests/fuzz/targets.h"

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
    if (!steps || mentions("SET TERM") || mentions("*/") || sql.contains("ZYDBCOMMIT", Qt::CaseInsensitive))
        return; // these speak to the splitter, and are not passed on
    QString kept;
    for (const ScriptStep &step : *steps)
        kept += Substance(step.text);
    Check(kept == Substance(sql), "the steps hold all the SQL and no other");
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
