#include "tests/office/enrolment.h"
#include "tests/office/office_test.h"

using namespace example;
using testing::IsSupersetOf;

namespace {

/// Each row that MARIA writes, and each commit that follows her writing, counts the sequence down and fails at zero.
const char *const fuseStatements[] = {
    "CREATE SEQUENCE Fuse",
    "CREATE EXCEPTION EFuse 'Guasto in @1'",
    "GRANT USAGE ON SEQUENCE Fuse TO PUBLIC",
    "GRANT USAGE ON EXCEPTION EFuse TO PUBLIC",
    R"(CREATE PROCEDURE Burn (place VARCHAR(31)) AS
       BEGIN
           IF (CURRENT_USER <> 'MARIA') THEN EXIT;
           RDB$SET_CONTEXT('USER_TRANSACTION', 'wrote', 1);
           IF (GEN_ID(Fuse, -1) = 0) THEN EXCEPTION EFuse USING (place);
       END)",
    "GRANT EXECUTE ON PROCEDURE Burn TO PUBLIC",
    R"(CREATE TRIGGER BurnAtCommit ON TRANSACTION COMMIT AS
       BEGIN
           IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'wrote') = 1) THEN EXECUTE PROCEDURE Burn('COMMIT');
       END)",
    R"(EXECUTE BLOCK AS
       BEGIN
           FOR SELECT sTableName FROM VYKey_Chiavi AS CURSOR keyed
           DO EXECUTE STATEMENT 'CREATE TRIGGER B' || keyed.sTableName || ' FOR ' || keyed.sTableName
               || ' AFTER INSERT OR UPDATE OR DELETE AS BEGIN EXECUTE PROCEDURE Burn(''' || keyed.sTableName
               || '''); END';
       END)",
};

/// The database itself fails each write of a save in turn, and at last its commit.
class FailingSaves : public OfficeTest
{
protected:
    /// Repeats the save until it has failed everywhere, and then lets it through. Answers where it failed.
    QStringList FailEverywhere(const std::function<void()> &save)
    {
        constexpr int mostWrites = 60;
        const QStringList before = Fingerprint();
        QStringList places;
        while (!places.contains("COMMIT") && places.size() < mostWrites && !HasFailure()) {
            SetFuse(places.size() + 1);
            clerk.Expect("Attenzione").Then([&] {
                places << clerk.Text("qt_msgbox_label").remove("Guasto in ");
                clerk.Click("OK");
            });
            save();
            EXPECT_EQ(Fingerprint(), before) << "after " << places.join(", ");
        }

        // A save that commits twice runs into this.
        SetFuse(places.size() + 1);
        save();
        EXPECT_NE(Fingerprint(), before);
        return places;
    }

    QStringList FailSaving()
    {
        return FailEverywhere([this] { desk.Save(); });
    }

    Desk desk{WithFuse(maria)};
    Clerk &clerk = desk.clerk;

private:
    /// Before she logs in, since a session keeps the triggers that it has loaded.
    ConnectionSettings WithFuse(const ConnectionSettings &login)
    {
        const DatabaseUpkeep fuse(connection);
        for (const char *statement : fuseStatements)
            TZyQuery(connection, TZyQuery::Verbatim{statement}).ExecSQL();
        return login;
    }

    void SetFuse(qsizetype writes) { Sql("EXECUTE PROCEDURE PYSetGenId('Fuse', :writes)", {{"writes", writes}}); }

    /// For each table, its number of rows and the last transaction that wrote one: any change shows in one of the two.
    QStringList Fingerprint()
    {
        QStringList selects;
        for (const QString &table : tables)
            selects << QString("SELECT TRIM('%1'), COUNT(*), MAX(RDB$RECORD_VERSION) FROM %1").arg(table);
        return StoredRows(selects.join(" UNION ALL "));
    }

    const QStringList tables = StoredRows("SELECT sTableName FROM VYKey_Chiavi");
};

} // namespace

TEST_F(FailingSaves, OfAStaffMemberLeaveNothing)
{
    desk.OpenRegistry(staff);
    desk.StartSubject("NUOVO", "PIO");
    EXPECT_THAT(FailSaving(), IsSupersetOf({"TANA_ANAGRAFICHE", "TANACAG", "TANASTC", "TANAPER_PERSONALE",
                                            "TACOM_COMPENSI", "TANAPRF", "TANATSD", "COMMIT"}));

    clerk.Type("xdeNome", "PIO MARIA");
    clerk.Type("xdlTsd", "DIPLOMA");
    EXPECT_THAT(FailSaving(), IsSupersetOf({"TANA_ANAGRAFICHE", "TANACAG", "TANASTC", "TANATSD", "COMMIT"}));
    EXPECT_THAT(StoredRows(enrolledSql),
                testing::ElementsAre("PIO MARIA|PERSONALE|0000000013|DIPLOMA|INSEGNANTE|15|1|1"));
}

TEST_F(FailingSaves, OfAParentLinkLeaveNothing)
{
    desk.OpenRegistry(pupils);
    desk.GoTo(person::bornAbroad);
    desk.Start("frAnaGpt", {"popescu", "elena", "01021980", "madre"});
    EXPECT_THAT(FailSaving(), IsSupersetOf({"TANA_ANAGRAFICHE", "TANACAG", "TANAGPT", "TANAPTA", "TANATUT", "COMMIT"}));

    clerk.Type("xdlTutore", "no");
    EXPECT_THAT(FailSaving(), IsSupersetOf({"TANAGPT", "TANAPTA", "TANATUT", "COMMIT"}));
    EXPECT_THAT(StoredRows(R"(
                    SELECT sAnaNome, iCagId, iGptId, iPtaId, iTutId
                    FROM TAnaGpt link JOIN TAna_Anagrafiche parent ON parent.iAnaId = link.iAnaId_P
                    JOIN TAnaCag cag ON cag.iAnaId = parent.iAnaId
                    JOIN TAnaPta USING (iAnaGptId) JOIN TAnaTut USING (iAnaGptId)
                    WHERE link.iAnaId = :id)",
                           {{"id", person::bornAbroad}}),
                testing::ElementsAre("ELENA|2|2|1|2"));
}

TEST_F(FailingSaves, OfAnAddressLeaveNothing)
{
    desk.OpenRegistry(pupils);
    desk.GoTo(person::son);
    desk.Enter("frAnaAbt");
    clerk.Type("xdeIndi", "via nuova 2");
    const QStringList leavingTheFamily = FailEverywhere([&] {
        clerk.Expect("Indirizzo condiviso").Press("No");
        desk.Save();
    });
    EXPECT_THAT(leavingTheFamily, IsSupersetOf({"TABT_ABITAZ", "TABT_ABITAZ", "TANAABT", "COMMIT"}));

    desk.Start("frAnaAbt", {"domicilio", "via dell'orto 1", "forlì", "47999", "ca' nova"});
    const char *const point =
        "Impossibile registrare il comune, il CAP e la frazione: l'indirizzo non è stato salvato.";
    EXPECT_THAT(FailSaving(), IsSupersetOf({point, point, point, "TABT_ABITAZ", "TANAABT", "TABTLOC", "COMMIT"}));
    EXPECT_THAT(clerk.Rows("frAnaAbt/grFrame"),
                testing::ElementsAre(HasText("RESIDENZA|VIA NUOVA 2|40121"),
                                     HasText("DOMICILIO|VIA DELL'ORTO 1|47999|FORLÌ (FC)|D704|CA' NOVA")));
}

TEST_F(FailingSaves, OfADeletionLeaveTheSubjectWhole)
{
    // He has an address, a phone and a parent. With these, each statement of the deletion finds a row.
    const TZyFieldValue ids{{"id", person::neverEnrolled}, {"class", thisYear::class1A}};
    for (const char *table : {"AnaGrp", "AnaRel", "AnaGre", "AnaSchMtr", "AnaTsd", "AnaPrf"})
        Sql(QString("INSERT INTO T%1 (i%1Id, iAnaId) VALUES (1, :id)").arg(table), ids);
    Sql("INSERT INTO TEml_Email (iEmlId, iAnaId, sEmlEmail) VALUES (1, :id, 'luca@example.org')", ids);
    Sql("INSERT INTO TAnaClsCon (iAnaClsConId, iAnaId, iClsId) VALUES (1, :id, :class)", ids);
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (1, :id, 3)", ids);
    Sql("INSERT INTO TAnaPer_Personale (iAnaPerId, iAnaCagId) VALUES (1, 1)");

    desk.OpenRegistry(staff);
    desk.GoTo(person::neverEnrolled);
    EXPECT_THAT(FailEverywhere([&] { desk.Delete(); }),
                IsSupersetOf({"TTEL_TELEFONO", "TEML_EMAIL",        "TANAPTA",    "TANATUT",          "TANAGPT",
                              "TANACLSCON",    "TANAPER_PERSONALE", "TANAGRP",    "TANACAG",          "TANAREL",
                              "TANAGRE",       "TANACITT",          "TABTLOC",    "TANAABT",          "TANASTC",
                              "TANATSD",       "TANAPRF",           "TANASCHMTR", "TANA_ANAGRAFICHE", "COMMIT"}));
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", ids), 0);
}
