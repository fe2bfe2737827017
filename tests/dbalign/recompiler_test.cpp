#include "dbalign/exports.h"
#include "tests/support/database_test.h"

namespace {

class Recompiler : public DatabaseTest
{
protected:
    void Define(const QStringList &statements)
    {
        const DatabaseUpkeep definitions(connection);
        for (const QString &statement : statements)
            TZyQuery(connection, TZyQuery::Verbatim{statement}).ExecSQL();
    }

    /// Steps to the end, and answers the names met.
    QStringList CompileAll(decltype(CompileProcedure) *step)
    {
        QStringList names;
        for (QString name; !step(total, current, status, message, name);)
            names << name;
        return names;
    }

    QStringList Definitions()
    {
        return StoredRows(R"(
            SELECT p.rdb$procedure_name, p.rdb$parameter_name, p.rdb$parameter_type, p.rdb$parameter_number,
                   IIF(p.rdb$field_source STARTING WITH 'RDB$', NULL, p.rdb$field_source), p.rdb$parameter_mechanism,
                   p.rdb$relation_name, p.rdb$field_name, p.rdb$null_flag, p.rdb$default_source, p.rdb$description,
                   COALESCE(p.rdb$collation_id, f.rdb$collation_id), f.rdb$field_type, f.rdb$field_sub_type,
                   f.rdb$field_length, f.rdb$character_length, f.rdb$character_set_id, f.rdb$field_precision,
                   f.rdb$field_scale, f.rdb$segment_length
            FROM rdb$procedure_parameters p JOIN rdb$fields f ON f.rdb$field_name = p.rdb$field_source
            ORDER BY 1, 2)") +
               StoredRows("SELECT rdb$procedure_name, rdb$procedure_type, rdb$procedure_source FROM rdb$procedures "
                          "ORDER BY 1") +
               StoredRows("SELECT rdb$trigger_name, rdb$trigger_type, rdb$trigger_sequence, rdb$trigger_inactive, "
                          "rdb$trigger_source FROM rdb$triggers ORDER BY 1") +
               StoredRows("SELECT COUNT(*) FROM rdb$user_privileges WHERE rdb$user = 'PUBLIC'");
    }

    int total = 0;
    int current = 0;
    int status = 99;
    QString message;
};

} // namespace

TEST_F(Recompiler, LeavesEveryDefinitionAsItWas)
{
    Define({
        R"(CREATE PROCEDURE "Odd ""name" (
               a VARCHAR(10) NOT NULL, "VALUE" CHAR(3) CHARACTER SET WIN1252 COLLATE PXW_INTL, c D_Key, d TYPE OF D_Code,
               e TYPE OF COLUMN TYLog.sYLogDesc, f VARCHAR(5) COLLATE UNICODE_CI, g CHAR(16) CHARACTER SET OCTETS,
               h NUMERIC(15,2) = 1.5, i VARCHAR(4) DEFAULT 'è,', j DECIMAL(9) = NULL)
           RETURNS (k BLOB SUB_TYPE TEXT CHARACTER SET ISO8859_1, l BLOB SUB_TYPE TEXT, m BLOB SEGMENT SIZE 100,
                    n SMALLINT NOT NULL, o FLOAT, p DATE, q TIME, r TIMESTAMP, s BLOB SUB_TYPE -3)
           AS /* first */ BEGIN n = 1; /* :x? */ SUSPEND; END)",
        "CREATE PROCEDURE PBare AS BEGIN END",
        "COMMENT ON PARAMETER PYCounter.iTo IS 'included'",
        "CREATE PACKAGE Kit AS BEGIN PROCEDURE PBare (n BIGINT); END",
        "CREATE PACKAGE BODY Kit AS BEGIN PROCEDURE PBare (n BIGINT) AS BEGIN END END",
        "CREATE TRIGGER Checkout FOR TYLog INACTIVE AFTER UPDATE OR DELETE POSITION 7 AS BEGIN END",
        "CREATE TRIGGER Sourceless FOR TYLog AFTER INSERT AS BEGIN END",
        "UPDATE rdb$triggers SET rdb$trigger_source = NULL WHERE rdb$trigger_name = 'SOURCELESS'",
    });
    const QStringList before = Definitions();

    for (int round = 0; round < 2; ++round) {
        Init(connection, status, message);
        EXPECT_EQ(CompileAll(CompileProcedure).size(), Count("rdb$procedures") - 1) << message;
        EXPECT_EQ(current, total);
        const QStringList triggers = CompileAll(CompileTrigger);
        EXPECT_TRUE(triggers.contains("CHECKOUT"));
        EXPECT_FALSE(triggers.contains("SOURCELESS"));
        Final(status, message);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(message, "");
        EXPECT_THAT(Definitions(), testing::ElementsAreArray(before));
    }
}

TEST_F(Recompiler, StopsAtWhatTheServerRefuses)
{
    Define(
        {"CREATE TABLE TProva (i INTEGER)", "CREATE TRIGGER Doomed FOR TProva BEFORE INSERT AS BEGIN NEW.i = 1; END"});
    Init(connection, status, message);
    CompileAll(CompileProcedure);
    Define({"DROP TABLE TProva"});
    CompileAll(CompileTrigger);
    EXPECT_EQ(status, -1);
    EXPECT_THAT(message, HasText("DOOMED"));

    const QString reason = message;
    EXPECT_TRUE(CompileAll(CompileProcedure).isEmpty());
    EXPECT_EQ(message, "CompileProcedure() " + reason);
    Final(status, message);
    EXPECT_EQ(status, -1);

    CompileAll(CompileTrigger);
    EXPECT_EQ(message, "CompileTrigger() Datamodule non instanziato.");
    EXPECT_EQ(status, -1);
}

TEST_F(Recompiler, ReportsADatabaseThatDoesNotOpen)
{
    TZySQLConnection missing({folder.filePath("missing.fdb")});
    Init(missing, status, message);
    EXPECT_EQ(status, -1);
    EXPECT_THAT(message, HasText("missing.fdb"));
    Final(status, message);
}
