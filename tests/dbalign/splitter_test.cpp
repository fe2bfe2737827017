#include "dbalign/script/splitter.h"
#include "dbalign/script/steps.h"
#include "tests/support/printing.h"

namespace {

/// The statements joined by '|', with plain line feeds.
QString Split(const QString &source)
{
    QStringList statements;
    return ParseSQL(source.split('\n'), statements, ";") ? statements.join('|').replace("\r\n", "\n") : "refused";
}

/// The steps joined by '|', with markers in brackets.
QString Steps(const QString &sql)
{
    QStringList texts;
    for (const std::vector<ScriptStep> steps = StepsOf(sql).value_or(std::vector<ScriptStep>());
         const ScriptStep &step : steps)
        texts << (step.kind == ScriptStep::CommitMarker ? '[' + step.text + ']' : step.text.trimmed());
    return texts.join('|');
}

} // namespace

TEST(Splitter, NeitherAltersNorLosesSql)
{
    const std::pair<const char *, const char *> cases[] = {
        {"  a;  \n\nb\n\n  c; \t\nd", "a|b\n  c|d"},
        {"a; b;", "a; b"},
        {";\n;", ""},
        {"a 'x;\n\n  y;\n';\nb;", "a 'x;\n\n  y;\n'|b"},
        {"a 'it''s; /*';\nb \"n;--\";", "a 'it''s; /*'|b \"n;--\""},
        {"a q'{it's;\n}';\nb Q'!--!';\nseq'x';", "a q'{it's;\n}'|b Q'!--!'|seq'x'"},
        {"/* c */ a;\n/* c;\nc */ b;\n-- it's;\nc;\n-- end", "a|b|c"},
        {"a /* c; */\nb -- c;\nc;", "a /* c; */\nb -- c;\nc"},
        {"a; /* c\nc */ b; -- c\nd;", "a /* c\nc */|b -- c|d"},
        {"SET TERM ^ ;\nBEGIN\n x;\nEND^\nset term ; ^\nb;", "BEGIN\n x;\nEND|b"},
        {"-- c\nSET TERM !!; a;\nb!!\nSET TERM ;!!\nc;", "a;\nb|c"},
        {"SET TERM ;; ;\na;\nb;;", "a;\nb"},
        {"*/\na;\n*/", "a*/"},
        {"a 'never closed;\nb;", "a 'never closed;\nb;"},
        {"a;\n/* never closed\nb;", "refused"},
        {"a /*/ b;", "refused"},
    };
    for (const auto &[source, statements] : cases)
        EXPECT_EQ(Split(source), statements) << source;
}

TEST(CommitMarkers, AreWholeStatementsAndSwallowNoSql)
{
    const std::pair<const char *, const char *> cases[] = {
        {" commit; ", "[commit;]"},
        {"/* c */ COMMIT WORK RETAIN", "[/* c */ COMMIT WORK RETAIN]"},
        {"ZyDbCommit", "[ZyDbCommit]"},
        {"/* ZYDBCOMMIT */", "[/* ZYDBCOMMIT */]"},
        {"ALTER TABLE t ADD committente INT;", "ALTER TABLE t ADD committente INT"},
        {"a 'ZYDBCOMMIT; COMMIT';", "a 'ZYDBCOMMIT; COMMIT'"},
        {"a ZYDBCOMMITTED; -- COMMIT", "a ZYDBCOMMITTED -- COMMIT"},
        {"CREATE GLOBAL TEMPORARY TABLE t (i INT) ON COMMIT\nDELETE ROWS",
         "CREATE GLOBAL TEMPORARY TABLE t (i INT) ON COMMIT\r\nDELETE ROWS"},
        {"a;\nCOMMIT;\n-- done", "a|[COMMIT]"},
        {"a; COMMIT;", "a|[COMMIT]"},
        {"SET TERM ^ ;\nBEGIN x; END^\nCOMMIT^", "BEGIN x; END|[COMMIT]"},
        {"-- ZYDBCOMMIT\na;", "a|[ZYDBCOMMIT]"},
        {"COMMIT;\na;", "[COMMIT]|a"},
        {"a\n  ZYDBCOMMIT -- c", "a|[ZYDBCOMMIT]"},
        {"ZyDbCommit\na 'x\nZYDBCOMMIT\n';", "[ZyDbCommit]|a 'x\r\nZYDBCOMMIT\r\n'"},
        {"INSERT INTO t VALUES (1) ZYDBCOMMIT", "INSERT INTO t VALUES (1)|[ZYDBCOMMIT]"},
        {"a; zydbcommit; b;\nc ZYDBCOMMIT", "a|[zydbcommit]|b\r\nc|[ZYDBCOMMIT]"},
        {"a /* c */ ZYDBCOMMIT -- c\n;", "a|[ZYDBCOMMIT]"},
        {"ALTER TABLE t ADD ZYDBCOMMIT INT;", "ALTER TABLE t ADD|[ZYDBCOMMIT]|INT"},
        {"a; -- ZYDBCOMMIT", "a -- ZYDBCOMMIT|[ZYDBCOMMIT]"},
    };
    for (const auto &[sql, steps] : cases)
        EXPECT_EQ(Steps(sql), steps) << sql;
}
