#include "database/example_school.h"
#include "platform/db/transaction.h"
#include "tests/support/database_test.h"

namespace {

using namespace example;
using testing::ElementsAre;

/// The database's procedures, called as SQL, outside the program's door.
class Duplication : public DatabaseTest
{
protected:
    const DatabaseUpkeep upkeep{connection};

    int CloneIntoNextYear(int schoolClass)
    {
        const QVariant year =
            Stored("SELECT iAnsId FROM TAnsSesDwg WHERE iAnsSesDwgId = :id", {{"id", session::nextYearFirst}});
        return ToInteger(ExecProc(connection, "PQRL_CLONECLASSE", {{"iAnsId", year}, {"iClsId", schoolClass}})[0]);
    }

    QVariant CloneAssignments(int schoolClass)
    {
        QVariant counterpart;
        Atomically(connection, [&] {
            counterpart =
                SelectValue(connection, "SELECT iNewClsId FROM PQrs_ClonClsMatCmp(:class, :from, :to)",
                            {{"class", schoolClass}, {"from", session::first}, {"to", session::nextYearFirst}});
        });
        return counterpart;
    }

    QStringList Assignments(int ofSession, int schoolClass)
    {
        const auto sql = R"(
            SELECT iClsSesVot, iClsSesAss, iMatRmaId, iCmpScaId
            FROM TClsSes JOIN TClsSesMat USING (iClsSesId) JOIN TClsMatCmp USING (iClsSesMatId)
            WHERE iAnsSesDwgId = :session AND iClsId = :class
            ORDER BY iMatRmaId, iCmpScaId)";
        return StoredRows(sql, {{"session", ofSession}, {"class", schoolClass}});
    }
};

TEST_F(Duplication, APlanIsCopiedWithItsSubjectRows)
{
    const auto rowsSql = R"(
        SELECT iMatRmaPstOrdine, iMatRmaId, iOanId, iAdiId, iCmaId, iTstUstId, iCompAsseId, iMatRmaPstnInseg,
               iMatRmaPstInMedia
        FROM TMatRmaPst WHERE iPstId = :plan ORDER BY 1)";

    const QVariant copy = ExecProc(connection, "PQRL_CLONEPST", {{"iPstId", plan::linguistic}})["iNewPstId"];

    EXPECT_THAT(StoredRows("SELECT sPstLDesc FROM TPst_PianiStudio WHERE iPstId = :plan", {{"plan", copy}}),
                ElementsAre("LINGUISTICO (COPIA)"));
    EXPECT_EQ(StoredRows(rowsSql, {{"plan", copy}}).size(), 8);
    EXPECT_EQ(StoredRows(rowsSql, {{"plan", copy}}), StoredRows(rowsSql, {{"plan", plan::linguistic}}));
    EXPECT_THROW(ExecProc(connection, "PQRL_CLONEPST", {{"iPstId", 5}}), EZyDatabaseError);
}

TEST_F(Duplication, AClassIsCopiedWithItsPlansUnlessItIsThereAlready)
{
    const int copy = CloneIntoNextYear(thisYear::class1C);

    const auto copySql = R"(
        SELECT sClsDesc, iClsOrdine, iPstId
        FROM VCls_Classi cls JOIN TClsPst followed USING (iClsId)
        WHERE iClsId = :copy AND followed.dStart = cls.dStart_Cls
          AND cls.dStart_Cls = (SELECT dStart FROM TCls_Classi WHERE iClsId = :neighbour)
        ORDER BY iPstId)";
    EXPECT_THAT(StoredRows(copySql, {{"copy", copy}, {"neighbour", nextYear::class1A}}),
                ElementsAre("1C SCIENTIFICO|2|1000001", "1C SCIENTIFICO|2|1000005"));
    EXPECT_EQ(CloneIntoNextYear(thisYear::class1C), -1);
    EXPECT_EQ(CloneIntoNextYear(thisYear::class1A), -1);
    EXPECT_GT(CloneIntoNextYear(thisYear::middle1A), 0) << "another institute's 1A is no counterpart";
}

TEST_F(Duplication, AssignmentsAreAddedOnlyWhereMissing)
{
    const QStringList source = Assignments(session::first, thisYear::class1A);
    ASSERT_EQ(source.size(), 18);

    EXPECT_TRUE(CloneAssignments(thisYear::class2A).isNull());
    EXPECT_EQ(CloneAssignments(thisYear::class1A), int(nextYear::class1A));
    EXPECT_EQ(Assignments(session::nextYearFirst, nextYear::class1A), source);

    Sql("DELETE FROM TClsMatCmp ORDER BY iClsMatCmpId DESC ROWS 3");
    CloneAssignments(thisYear::class1A);
    EXPECT_EQ(Assignments(session::nextYearFirst, nextYear::class1A), source);
    EXPECT_EQ(Count("TClsSes WHERE iAnsSesDwgId = :id", {{"id", session::nextYearFirst}}), 1);
}

} // namespace
