#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "tests/support/printing.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using Reason = EZyDatabaseError::Reason;

/// A database with one small table, in a folder of its own.
struct Scratch
{
    Scratch()
    {
        connection.Create();
        Execute(connection, R"(
            CREATE TABLE T (iId INTEGER NOT NULL PRIMARY KEY, sName VARCHAR(15) NOT NULL, iSmall SMALLINT,
                            fMark NUMERIC(4, 2), dDay DATE, bData BLOB, iParent INTEGER REFERENCES T))");
    }

    void Insert(TZyFieldValue values)
    {
        values.Supply("iId", Count() + 1);
        values.Supply("sName", "name");
        Execute(connection, "INSERT INTO T VALUES (:iId, :sName, :iSmall, :fMark, :dDay, :bData, :iParent)", values);
    }

    int Count() { return ToInteger(SelectValue(connection, "SELECT COUNT(*) FROM T")); }

    QTemporaryDir folder;
    TZySQLConnection connection{{folder.filePath("scratch.fdb")}};
    /// These tests try the connection itself, under the door of the writes.
    const DatabaseUpkeep upkeep{connection};
};

class Connection : public testing::Test, public Scratch
{
};

auto FailsFor(Reason reason)
{
    return testing::Throws<EZyDatabaseError>(testing::Property(&EZyDatabaseError::GetReason, reason));
}

} // namespace

TEST_F(Connection, GivesValuesBackAsTheyWereStored)
{
    const TZyFieldValue values{
        {"sName", "Ștefan D'Angiò😀"},       {"iSmall", 0},  {"fMark", 6.25}, {"dDay", QDate(1, 1, 1)},
        {"bData", QByteArray(40000, '\0')}, {"iParent", {}}};
    Insert(values);

    const Record row = SelectRows(connection, "SELECT * FROM T").at(0);
    for (const auto &[name, value] : values)
        EXPECT_EQ(row[name], value) << name;
}

TEST_F(Connection, RefusesWhatDoesNotFitAndStoresNothing)
{
    const std::tuple<QString, QVariant, Reason> cases[] = {
        {"sName", "sixteen letters!", Reason::TooLong},
        {"sName", "fifteen letters ", Reason::TooLong},
        {"sName", {}, Reason::Required},
        {"iSmall", "abc", Reason::BadValue},
        {"iSmall", "", Reason::BadValue},
        {"iSmall", 40000, Reason::BadValue},
        {"iSmall", 1.5, Reason::BadValue},
        {"fMark", 6.125, Reason::BadValue},
        {"dDay", "31/02/2020", Reason::BadValue},
        {"iParent", 99, Reason::BadValue},
    };
    for (const auto &[name, value, reason] : cases)
        EXPECT_THAT([&] { Insert({{name, value}}); }, FailsFor(reason)) << name << " " << value.toString();
    EXPECT_EQ(Count(), 0);
}

TEST_F(Connection, SaysThatARowIsInUseOrLocked)
{
    Insert({});
    Insert({{"iParent", 1}});
    EXPECT_THAT([&] { Execute(connection, "DELETE FROM T WHERE iId = 1"); }, FailsFor(Reason::InUse));

    TZySQLConnection other(connection.Settings());
    const DatabaseUpkeep otherUpkeep(other);
    TZyTransaction theirs(other);
    ASSERT_TRUE(theirs.StartTransaction());
    Execute(other, "UPDATE T SET sName = 'theirs'");
    EXPECT_EQ(SelectValue(connection, "SELECT sName FROM T"), "name");
    EXPECT_THAT([&] { Execute(connection, "UPDATE T SET sName = 'mine'"); }, FailsFor(Reason::Locked));
}

TEST_F(Connection, TakesNoColonInALiteralOrACommentForAParameter)
{
    EXPECT_EQ(SelectValue(connection, "SELECT ':a' || /* :b ' */ CAST(:c AS CHAR(1)) FROM rdb$database", {{"C", "x"}}),
              ":ax");
}

TEST_F(Connection, UndoesATransactionThatIsNotCommittedAndOnlyTheNestedPartThatFails)
{
    {
        TZyTransaction abandoned(connection);
        ASSERT_TRUE(abandoned.StartTransaction());
        EXPECT_FALSE(TZyTransaction(connection).StartTransaction());
        Insert({});
        EXPECT_EQ(Count(), 1);
    }
    EXPECT_EQ(Count(), 0);

    Atomically(connection, [&] {
        Insert({});
        const auto failingPart = [&] {
            Insert({});
            throw SilentAbort();
        };
        EXPECT_THROW(Atomically(connection, failingPart), SilentAbort);
    });
    EXPECT_EQ(Count(), 1);
}

TEST_F(Connection, IsUsableAndHoldsNoLockAfterAFailedCommit)
{
    Insert({});
    Insert({});
    TZyTransaction transaction(connection);
    ASSERT_TRUE(transaction.StartTransaction());
    Execute(connection, "UPDATE T SET iSmall = 7");
    Execute(connection, "CREATE UNIQUE INDEX SameName ON T (sName)");
    EXPECT_THROW(transaction.Commit(), EZyDatabaseError);

    TZySQLConnection other(connection.Settings());
    const DatabaseUpkeep otherUpkeep(other);
    EXPECT_EQ(Execute(other, "UPDATE T SET iSmall = 8 WHERE iSmall IS NULL"), 2);
    Insert({});
    EXPECT_EQ(Count(), 3);
}

TEST_F(Connection, SaysPlainlyWhyAFileCannotBeOpened)
{
    const auto opening = [](const QString &path) { return [path] { TZySQLConnection({path}).Open(); }; };
    EXPECT_THAT(opening(folder.filePath("missing.fdb")), Raises("non esiste"));

    for (const int size : {10, 100000}) {
        QFile letter(folder.filePath("letter.txt"));
        ASSERT_TRUE(letter.open(QFile::WriteOnly));
        letter.write(QByteArray(size, 'x'));
        letter.close();
        EXPECT_THAT(opening(letter.fileName()), Raises("non è un database"));
    }

    connection.Close();
    QProcess other;
    other.start("isql-fb", {"-user", "SYSDBA", connection.Settings().database});
    other.write("SELECT 'attached' FROM rdb$database;\n");
    while (!other.readAll().contains("attached"))
        ASSERT_TRUE(other.waitForReadyRead());
    EXPECT_THAT(opening(connection.Settings().database), Raises("già aperto da un altro programma"));
    other.closeWriteChannel();
    other.waitForFinished();
}

TEST(OrdinaryUser, CanCreateAndUseAnEmbeddedDatabase)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a new process, in which the engine has not started yet
    const auto work = [] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            return 2;
        const QTemporaryDir cache;
        qunsetenv("FIREBIRD_LOCK");
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        Scratch scratch;
        scratch.Insert({});
        return scratch.Count() == 1 ? 0 : 1;
    };
    EXPECT_EXIT(std::_Exit(work()), testing::ExitedWithCode(0), "");
}
