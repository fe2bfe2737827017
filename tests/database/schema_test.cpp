#include "tests/support/database_test.h"
namespace {

using Schema = DatabaseTest;
using Reason = EZyDatabaseError::Reason;
using testing::ElementsAre;

auto IsRefused(Reason reason)
{
    return testing::Throws<EZyDatabaseError>(testing::Property(&EZyDatabaseError::GetReason, reason));
}

TEST_F(Schema, OnlyARowsOwnDependantsGoWithIt)
{
    const auto yieldingSql = R"(
        SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$REF_CONSTRAINTS WHERE RDB$DELETE_RULE <> 'RESTRICT' ORDER BY 1)";
    EXPECT_THAT(StoredRows(yieldingSql),
                ElementsAre("FK_ACOM_ANAPER", "FK_APER_ANAPER", "FK_TETEML_EML", "FK_TETTEL_TEL", "FK_XVAL_ANA"));

    for (const char *sql : {"DELETE FROM TClsMatCmp WHERE iClsMatCmpId IN (SELECT iClsMatCmpId FROM TVot_Voti)",
                            "DELETE FROM TClsMatCmp WHERE iClsMatCmpId NOT IN (SELECT iClsMatCmpId FROM TVot_Voti)",
                            "DELETE FROM TClsPst", "DELETE FROM TScaLiv WHERE iScaLivValore = 9"})
        EXPECT_THAT([&] { Sql(sql); }, IsRefused(Reason::InUse)) << sql;
}

TEST_F(Schema, EveryColumnNamedLikeAKeyHasAForeignKey)
{
    const auto unguardedSql = R"(
        SELECT TRIM(field.RDB$RELATION_NAME), TRIM(field.RDB$FIELD_NAME)
        FROM RDB$RELATION_FIELDS field
        JOIN VYKey_Chiavi target ON field.RDB$FIELD_NAME STARTING WITH target.sKeyName
        WHERE field.RDB$RELATION_NAME STARTING WITH 'T' AND field.RDB$RELATION_NAME <> target.sTableName
          AND NOT EXISTS (SELECT 1 FROM RDB$INDICES ix JOIN RDB$INDEX_SEGMENTS segment USING (RDB$INDEX_NAME)
                          WHERE ix.RDB$RELATION_NAME = field.RDB$RELATION_NAME AND ix.RDB$FOREIGN_KEY IS NOT NULL
                            AND segment.RDB$FIELD_NAME = field.RDB$FIELD_NAME))";
    EXPECT_THAT(StoredRows(unguardedSql), ElementsAre("TCLSMATANA|IMATID_I"));
}

TEST_F(Schema, ProcedureParametersHaveTypesThatARecompilationKeeps)
{
    const auto unfitSql = R"(
        SELECT RDB$PROCEDURE_NAME, RDB$PARAMETER_NAME
        FROM RDB$PROCEDURE_PARAMETERS JOIN RDB$FIELDS field ON field.RDB$FIELD_NAME = RDB$FIELD_SOURCE
        WHERE RDB$FIELD_SOURCE NOT STARTING WITH 'RDB$' OR RDB$FIELD_TYPE NOT IN (7, 8, 10, 12, 13, 14, 35, 37, 261))";
    EXPECT_THAT(StoredRows(unfitSql), testing::IsEmpty());
}

TEST_F(Schema, PlacesAndServicesReadAsOneText)
{
    const std::pair<const char *, QString> cases[] = {
        {"PZyl_ComSta('ITALIA', 'BO', 'IMOLA')", "IMOLA (BO)"},
        {"PZyl_ComSta('ITALIA', NULL, 'IMOLA')", "IMOLA"},
        {"PZyl_ComSta('ROMANIA', 'EE', NULL)", "ROMANIA"},
        {"PQre_Get_TelSvc(1000002, NULL, 2)", "ASSENZE, EMERGENZE"},
        {"PQre_Get_TelSvc(1000002, 1, 1)", "CHIAMATE DI EMERGENZA"},
        {"PQre_Get_TelSvc(1000003, NULL, 2)", ""},
        {"PQre_Get_EmlSvc(1000002, NULL, 2)", "CIRCOLARI"},
    };
    for (const auto &[call, text] : cases)
        EXPECT_THAT(StoredRows(QString("SELECT * FROM ") + call), ElementsAre(text)) << call;
}

TEST_F(Schema, AnOrdinaryLoginDoesTheDailyWorkAndNoMore)
{
    Sql("INSERT INTO TYUsr_Diritti VALUES ('MARIA', 448)");
    Sql("INSERT INTO TYUsr_Diritti VALUES ('PAOLO', 960)");
    TZySQLConnection clerk({.database = connection.Settings().database, .user = "maria"});
    const DatabaseUpkeep bySql(clerk);

    EXPECT_TRUE(connection.AccessProfile(960));
    EXPECT_TRUE(clerk.AccessProfile(448));
    EXPECT_FALSE(clerk.AccessProfile(960));

    for (const char *sql :
         {"INSERT INTO TCap (iCapId, sCapValue) SELECT L_iCntId, '00100' FROM PYSetGetId('TCAP', 0)",
          "DELETE FROM TTel_Telefono WHERE iTelId = 1000002", "EXECUTE PROCEDURE PYSetGenId('GANACAG_1', 42)",
          "EXECUTE PROCEDURE PQrl_ClonePst(1000001)", "SELECT * FROM VCls_Classi", "SELECT * FROM TYCon_Conect"})
        EXPECT_NO_THROW(Execute(clerk, sql)) << sql;

    for (const char *sql :
         {"INSERT INTO TYUsr_Diritti VALUES ('MARIA', 960)", "UPDATE VYUsr_Diritti SET iDiritto = 960",
          "UPDATE TYVer_Versione SET iYVerMaj = 5", "UPDATE TYCon_Conect SET iYAdsId = 2",
          "EXECUTE PROCEDURE PYSetGenId('G_TYVER_VERSIONE', 0)"})
        EXPECT_THAT([&] { Execute(clerk, sql); }, IsRefused(Reason::Denied)) << sql;
}

} // namespace
