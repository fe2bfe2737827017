#include "platform/data/door.h"
#include "platform/db/transaction.h"
#include "tests/support/database_test.h"

namespace {

/// The sections of the example school: a table of plain rows.
class Door : public DatabaseTest
{
protected:
    QVariant VersionOf(int section)
    {
        return Stored("SELECT RDB$RECORD_VERSION FROM TSez_Sezioni WHERE iSezId = :id", {{"id", section}});
    }

    QString Name(int section)
    {
        return Stored("SELECT sSezLDesc FROM TSez_Sezioni WHERE iSezId = :id", {{"id", section}}).toString();
    }

    WriteOutcome Rename(int section, const QString &name, const QVariant &seen)
    {
        return PassDoor(connection, {}, [&](Write &write) {
            write.Require({{"TSez_Sezioni", {{"iSezId", section}}, seen}});
            Execute(connection, "UPDATE TSez_Sezioni SET sSezLDesc = :name WHERE iSezId = :id",
                    {{"name", name}, {"id", section}});
            write.Wrote("TSez_Sezioni", {{"iSezId", section}});
        });
    }

    const int section = ToInteger(Stored("SELECT MIN(iSezId) FROM TSez_Sezioni"));
};

} // namespace

TEST_F(Door, IsTheOnlyWayToWrite)
{
    Sql("CREATE PROCEDURE PNuova (iNum INTEGER) AS BEGIN END");
    Sql("CREATE PROCEDURE PNuovaRighe (iIn INTEGER) RETURNS (iNum INTEGER) AS BEGIN iNum = iIn; SUSPEND; END");
    const QString before = Name(section);
    const QString rename = "UPDATE TSez_Sezioni SET sSezLDesc = 'FUORI' WHERE iSezId = :id";
    EXPECT_THAT([&] { Execute(connection, rename, {{"id", section}}); }, Raises("non passa dalla porta"));
    // Inside a transaction, even a SELECT may write, through a procedure.
    EXPECT_THAT([&] { Atomically(connection, [] {}); }, Raises("non passa dalla porta"));

    const auto inside = [&](const QString &sql, int id) {
        return [&, sql, id] { PassDoor(connection, {}, [&](Write &) { Execute(connection, sql, {{"id", id}}); }); };
    };
    EXPECT_THAT(inside(rename, section), Raises("TSEZ_SEZIONI è scritta senza confrontarne le righe"));
    EXPECT_THAT(inside("DELETE FROM TSez_Sezioni WHERE iSezId = :id", section), Raises("senza confrontarne"));
    EXPECT_THAT(inside("INSERT INTO TSez_Sezioni (iSezId, sSezLDesc) VALUES (:id, 'NUOVA')", 7000),
                Raises("non lascia traccia"));
    // A procedure that it does not know may write, also one that a SELECT calls.
    EXPECT_THAT(inside("EXECUTE PROCEDURE PNuova :id", 1), Raises("La procedura PNuova scrive senza dichiararlo"));
    EXPECT_THAT(inside("SELECT iNum FROM RDB$DATABASE, PNuovaRighe(:id)", 1), Raises("PNuovaRighe scrive"));
    EXPECT_EQ(Name(section), before);
    EXPECT_EQ(Count("TSez_Sezioni WHERE sSezLDesc = 'NUOVA'"), 0);

    // A row that the same write inserts may be changed by it.
    PassDoor(connection, {}, [&](Write &write) {
        Execute(connection, "INSERT INTO TSez_Sezioni (iSezId, sSezLDesc) VALUES (7001, 'NUOVA')");
        Execute(connection, "UPDATE TSez_Sezioni SET sSezSDesc = 'N' WHERE iSezId = 7001");
        write.Inserted("TSez_Sezioni", {{"iSezId", 7001}});
    });
    EXPECT_EQ(Count("TSez_Sezioni WHERE sSezLDesc = 'NUOVA' AND sSezSDesc = 'N'"), 1);
}

TEST_F(Door, WritesOverARowOnlyAsItWasSeen)
{
    const QVariant seen = VersionOf(section);
    EXPECT_EQ(Rename(section, "MIA", seen).kind, WriteOutcome::Kind::Written);
    EXPECT_EQ(Name(section), "MIA");

    // Whoever else changed it since she saw it, in this process it is another window of this program; another
    // program is another user, which the tests of the office show.
    EXPECT_THAT([&] { Rename(section, "ANCORA", seen); },
                Raises("modificato in un'altra finestra di questo programma: premere F5 per rileggerlo."));
    TZySQLConnection colleague(connection.Settings());
    const DatabaseUpkeep hers(colleague);
    Execute(colleague, "UPDATE TSez_Sezioni SET sSezLDesc = 'SUA' WHERE iSezId = :id", {{"id", section}});
    EXPECT_THAT([&] { Rename(section, "ANCORA", seen); }, Raises("è stato modificato"));
    EXPECT_THAT([&] { Rename(section + 9000, "ANCORA", 1); },
                Raises("cancellato da un altro utente: premere F5 per rileggere l'elenco."));
    EXPECT_THAT([&] { Rename(section, "ANCORA", QVariant()); }, Raises("è stato modificato"));
    EXPECT_EQ(Name(section), "SUA");
}
