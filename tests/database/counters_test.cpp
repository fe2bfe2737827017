#include "platform/db/transaction.h"
#include "tests/support/database_test.h"

namespace {

/// The counters are the database's own: these tests call them as SQL, outside the program's door.
class Counters : public DatabaseTest
{
protected:
    const DatabaseUpkeep upkeep{connection};

    int NextKey(const QVariant &table)
    {
        return ToInteger(Stored("SELECT L_iCntId FROM PYSetGetId(:table, 0)", {{"table", table}}));
    }
};

TEST_F(Counters, EveryTableDrawsKeysThatAreFree)
{
    const auto tables = SelectRows(connection, "SELECT sTableName, sKeyName FROM VYKey_Chiavi");
    EXPECT_GT(tables.size(), 100u);
    for (const Record &table : tables) {
        const QString name = table[0].toString();
        const int highest = Stored(QString("SELECT MAX(%1) FROM %2").arg(table[1].toString(), name)).toInt();
        EXPECT_GT(NextKey(name), std::max(highest, 1000000)) << qPrintable(name);
    }
}

TEST_F(Counters, AKeyIsGivenOnceWhicheverWayItIsAskedFor)
{
    const int first = NextKey(" TCap ");
    EXPECT_EQ(ExecProc(connection, "PYSETGETID", {{"sTableName", "TCAP"}})["L_iCntId"], first + 1);
    {
        TZyTransaction abandoned(connection);
        ASSERT_TRUE(abandoned.StartTransaction());
        NextKey("TCAP");
        NextKey("TYVER_VERSIONE");
    }
    EXPECT_EQ(Stored("SELECT iCntId FROM PYGetId('TCAP')"), first + 2);
    EXPECT_EQ(Stored("SELECT iCntId FROM PYGetId('TYVER_VERSIONE')"), Stored("SELECT iYVerId FROM TYVer_Versione"));
}

TEST_F(Counters, RegistryCodesContinueFromTheValueSet)
{
    const auto nextCode = [&] { return ExecProc(connection, "PYSETGETGENID", {{"sYGenName", "GANACAG_1"}})[0]; };

    EXPECT_EQ(nextCode(), 309);
    for (const int value : {5000, 0}) {
        ExecProc(connection, "PYSETGENID", {{"sYGenName", "GANACAG_1"}, {"iYGenValue", value}});
        EXPECT_EQ(nextCode(), value + 1);
    }
}

TEST_F(Counters, ANameCannotInjectSql)
{
    const QVariant names[] = {"TNESSUNA",
                              "TCAP,9)+GEN_ID(G_TCAP",
                              R"(TCAP",9)+GEN_ID("G_TCAP)",
                              "TCAP, 0) FROM RDB$DATABASE UNION SELECT 1 FROM RDB$DATABASE --",
                              "TCA%",
                              QVariant()};
    for (const QVariant &name : names)
        EXPECT_THAT([&] { NextKey(name); }, testing::ThrowsMessage<EZyDatabaseError>(testing::HasSubstr("non esiste")))
            << qPrintable(name.toString());
}

} // namespace
