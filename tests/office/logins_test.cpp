#include "tests/office/office_test.h"

using namespace example;
using testing::ElementsAre;

namespace {

class OrdinaryLogin : public OfficeTest
{
protected:
    /// Works through a wizard that copies one class into next year.
    void ExpectDuplication(const QString &title, const QString &className)
    {
        clerk.Expect(title).Then([this, className] {
            clerk.Trigger("obSelectInvert");
            clerk.Select("clSelectClassi", className);
            clerk.Key("Space");
            clerk.Click("buNext");
            clerk.Expect("Confermi la duplicazione ?").Press("Sì");
            clerk.Click("buOk");
        });
    }

    /// The names of the rights that the windows open to her now.
    QStringList Powers()
    {
        QStringList powers;
        clerk.Open("Piani Studio");
        if (clerk.IsEnabled("acClonePst"))
            powers << "duplicate plans";
        clerk.CloseForm();
        desk.OpenRegistry(pupils);
        if (clerk.IsVisible("laPerturba"))
            powers << "see passwords";
        clerk.CloseForm();
        return powers;
    }

    void Give(const QString &login, int right)
    {
        Sql("INSERT INTO TYUsr_Diritti (sYUsrLogin, iDiritto) VALUES (:login, :right)",
            {{"login", login}, {"right", right}});
    }

    Desk desk{maria};
    Clerk &clerk = desk.clerk;
};

} // namespace

TEST_F(OrdinaryLogin, KeepsTheRegistryAndItsCodes)
{
    desk.OpenRegistry(pupils);
    desk.StartSubject("NUOVO", "PIO");
    clerk.Type("xdeAnaCagCode", "5000");
    clerk.Trigger("acCagcodeSet");
    clerk.Trigger("acCagcodeGet");
    desk.Save();
    const TZyFieldValue pupil{{"id", desk.CurrentSubject()}};
    EXPECT_EQ(Stored("SELECT sAnaCagCode FROM TAnaCag WHERE iAnaId = :id", pupil), "0000005001");

    const struct
    {
        QString frame;
        QStringList fields;
        QString table;
    } details[] = {
        {"frAnaAbt", {"residenza", "via dell'orto 1", "forlì", "47999", "ca' nova"}, "TAnaAbt"},
        {"frAnaGpt", {"nuovo", "elena", "01021980", "madre"}, "TAnaGpt"},
        {"frAnaTel", {"051 111"}, "TTel_Telefono"},
        {"frAnaEMail", {"pio@example.org"}, "TEml_Email"},
        {"frQreAnaCitt", {"francia"}, "TAnaCitt"},
    };
    for (const auto &detail : details) {
        desk.Start(detail.frame, detail.fields);
        desk.Save();
        EXPECT_EQ(Count(detail.table + " WHERE iAnaId = :id", pupil), 1) << detail.table;
    }
    clerk.Type("xdeCampo1", "Entra alle 9");
    desk.Save();
    EXPECT_EQ(Count("TXVal_ValoriCA WHERE iAnaId = :id", pupil), 1);

    desk.Enter("frAnaSubject");
    desk.Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", pupil), 0);
}

TEST_F(OrdinaryLogin, PreparesNextYearAndNamesASignatory)
{
    const auto grows = [&](const QString &table, const std::function<void()> &work) {
        const int before = Count(table);
        work();
        clerk.CloseForm();
        EXPECT_GT(Count(table), before) << table;
    };
    Give("MARIA", 448);
    grows("TPst_PianiStudio", [&] {
        clerk.Open("Piani Studio");
        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Trigger("acClonePst");
    });
    grows("TCls_Classi", [&] {
        clerk.Open("Classi");
        ExpectDuplication("Duplicazione Classi", "2B");
        clerk.Trigger("obClassiClone");
    });
    grows("TClsMatCmp", [&] {
        clerk.Open("Classi - Materie - Componenti");
        ExpectDuplication("Duplicazione Classi/Materie/Componenti", "1A");
        clerk.Click("sbCloneClsMatCmp");
    });
    grows("TFir_Firme", [&] {
        clerk.Open("Firme");
        clerk.Trigger("xacInsert");
        clerk.Pick("xdliQufId", "IL VICARIO");
        clerk.Type("xdesFirNome", "Verdi Anna");
        desk.Save();
    });
}

TEST_F(OrdinaryLogin, HasTheRightsGivenToItAndNoOthers)
{
    Give("PAOLO", 448);
    Give("PAOLO", 960);
    EXPECT_THAT(Powers(), ElementsAre());
    Give("MARIA", 960);
    EXPECT_THAT(Powers(), ElementsAre("see passwords"));
    Sql("UPDATE TYUsr_Diritti SET iDiritto = 448 WHERE sYUsrLogin = 'MARIA'");
    EXPECT_THAT(Powers(), ElementsAre("duplicate plans"));
}

TEST_F(OrdinaryLogin, CannotTakeARightByAnyDoor)
{
    Give("PAOLO", 960);
    const char *const attempts[] = {
        "INSERT INTO TYUsr_Diritti (sYUsrLogin, iDiritto) VALUES ('MARIA', 960)",
        "UPDATE TYUsr_Diritti SET sYUsrLogin = 'MARIA'",
        "GRANT INSERT ON TYUsr_Diritti TO MARIA",
        "GRANT RDB$ADMIN TO MARIA",
        "ALTER VIEW VYUsr_Diritti AS SELECT iDiritto, sYDirDesc FROM TYDir_Diritti",
        "CREATE TRIGGER Trap FOR TYUsr_Diritti BEFORE INSERT AS BEGIN NEW.sYUsrLogin = 'MARIA'; END",
        "CREATE TRIGGER Trap ON CONNECT AS BEGIN END",
        "ALTER PROCEDURE PYSetGenId (sYGenName VARCHAR(100), iYGenValue INTEGER) AS BEGIN END",
        "UPDATE RDB$RELATIONS SET RDB$OWNER_NAME = 'MARIA' WHERE RDB$RELATION_NAME = 'RDB$DATABASE'",
        "ALTER USER SYSDBA PASSWORD 'mia'",
        "CREATE USER PAOLO PASSWORD 'mia'",
    };
    TZySQLConnection hers(maria);
    const DatabaseUpkeep bySql(hers); // the database itself must refuse these
    for (const char *sql : attempts) {
        try {
            TZyQuery(hers, TZyQuery::Verbatim{sql}).ExecSQL();
            ADD_FAILURE() << sql;
        } catch (const EZyDatabaseError &refusal) {
            // For want of a privilege, and not for a slip in the statement.
            EXPECT_THAT(refusal.Detail().toStdString(),
                        testing::ContainsRegex("permission|privilege|not allowed|not a member|not found for user"))
                << sql;
        }
    }
    EXPECT_THAT(Powers(), ElementsAre());
}
