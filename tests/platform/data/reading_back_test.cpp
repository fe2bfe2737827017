#include "platform/data/query_collection.h"
#include "tests/support/database_test.h"

namespace {

/// A list of rows whose names are ordered as the engine orders texts: by the numbers of their characters, with blanks
/// at the end counting for nothing, and NULL first.
class ReadingBack : public DatabaseTest
{
protected:
    ReadingBack()
    {
        Sql("CREATE TABLE TRows (iRowId INTEGER NOT NULL PRIMARY KEY, sName VARCHAR(20), iGroup INTEGER)");
        Sql("CREATE SEQUENCE G_TROWS START WITH 100");
    }

    void Fill()
    {
        Sql("DELETE FROM TRows");
        const QStringList names = {"BIANCHI", "ROSSI", "VERDI", "ALBERTI", "rossi", "ROSSI\t", "ÀLBERTI"};
        for (int row = 0; row < 30; ++row) {
            const QVariant name = row < names.size() ? QVariant(names[row]) : QVariant(QString("NOME %1").arg(row, 2));
            Sql("INSERT INTO TRows VALUES (:id, :name, :group)",
                {{"id", row + 1}, {"name", row == 8 ? QVariant() : name}, {"group", row % 3}});
        }
    }

    static QStringList Shown(TZyDataSet &list)
    {
        QStringList shown;
        for (const Record &row : list.Rows())
            shown << QString("%1|%2").arg(row["iRowId"].toString(), row["sName"].toString());
        return shown;
    }

    struct Case
    {
        const char *what;
        QString select;
        std::function<void(TZyQueryCollection &rows)> arrange;
        std::function<void(TZyQueryCollection &rows)> save;
        QString current; ///< the name that the list stands on after the save; empty when the row has left the list
    };

    static void Rename(TZyQueryCollection &rows, const QString &from, const QString &to)
    {
        ASSERT_TRUE(rows.Locate({{"sName", from}}));
        rows.Edit();
        rows.SetValue("sName", to);
        rows.Post();
    }
};

const auto nothing = [](TZyQueryCollection &) {};

} // namespace

TEST_F(ReadingBack, PutsWhatASaveWroteWhereAWholeReadingWould)
{
    const QString byName = "SELECT r.iRowId, r.sName, r.iGroup FROM TRows r ORDER BY r.sName";
    const Case cases[] = {
        {"a new name moves the row", byName, nothing, [](auto &rows) { Rename(rows, "BIANCHI", "SALVI"); }, "SALVI"},
        {"a new row", byName, nothing,
         [](auto &rows) {
             rows.Insert();
             rows.SetValue("sName", "MORETTI");
             rows.SetValue("iGroup", 1);
             rows.Post();
         },
         "MORETTI"},
        {"a deleted row", byName, nothing,
         [](auto &rows) {
             ASSERT_TRUE(rows.Locate({{"sName", "ROSSI"}}));
             rows.Delete();
         },
         "VERDI"},
        {"texts as the engine orders them", byName, nothing,
         [](auto &rows) {
             Rename(rows, "VERDI", "ROSSI\x01");
             Rename(rows, "ALBERTI", "rossi!");
         },
         "rossi!"},
        {"a change that the query's own condition no longer takes",
         "SELECT iRowId, sName, iGroup FROM TRows WHERE iGroup = 1 OR sName = 'VERDI' ORDER BY sName", nothing,
         [](auto &rows) {
             ASSERT_TRUE(rows.Locate({{"sName", "ROSSI"}}));
             rows.Edit();
             rows.SetValue("iGroup", 2);
             rows.Post();
         },
         ""},
        {"two terms, a position and a descending one",
         "SELECT iRowId, sName, iGroup FROM TRows ORDER BY 3 DESC, TRows.sName", nothing,
         [](auto &rows) { Rename(rows, "ROSSI", "AAA"); }, "AAA"},
        {"no order of the query's own", "SELECT iRowId, sName, iGroup FROM TRows", nothing,
         [](auto &rows) { Rename(rows, "VERDI", "AAA"); }, "AAA"},
        {"sorted by a column of the grid", byName, [](auto &rows) { rows.SetIndex("iGroup;sName", true); },
         [](auto &rows) { Rename(rows, "ROSSI", "ZZZ"); }, "ZZZ"},
        {"a change that the in-memory filter no longer takes", byName,
         [](auto &rows) {
             rows.SetFilter("iGroup <> 2 OR sName IS NULL");
             rows.SetFiltered(true);
         },
         [](auto &rows) {
             ASSERT_TRUE(rows.Locate({{"sName", "BIANCHI"}}));
             rows.Edit();
             rows.SetValue("iGroup", 2);
             rows.Post();
         },
         ""},
        {"rows moved beyond the rows fetched", byName, [](auto &rows) { rows.PacketRecords = 3; },
         [](auto &rows) {
             ASSERT_LT(rows.FetchedCount(), 10);
             rows.Edit();
             rows.SetValue("sName", "ZZZ");
             rows.Post();
             Rename(rows, "ALBERTI", "NOME 20A");
         },
         "NOME 20A"},
        {"a save that writes other rows of the list", byName,
         [](auto &rows) {
             rows.ZyAfterExec.Add(&rows, [&rows](const TZyQueryProp &) {
                 Execute(rows.Connection(), "UPDATE TRows SET sName = 'A' || sName WHERE iGroup = 2");
                 rows.ReadAllAfterSave();
             });
         },
         [](auto &rows) { Rename(rows, "BIANCHI", "SALVI"); }, "SALVI"},
    };

    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        Fill();
        TZyQueryCollection rows(nullptr, "xqcRows", each.select);
        rows.AutoBuildSQL = true;
        each.arrange(rows);
        rows.Open();
        each.save(rows);

        TZyQueryCollection whole(nullptr, "xqcWhole", each.select);
        each.arrange(whole);
        whole.Open();
        EXPECT_EQ(Shown(rows), Shown(whole));
        if (!each.current.isEmpty())
            EXPECT_EQ(rows.AsString("sName"), each.current);
    }
}

TEST_F(ReadingBack, ReadsOnlyTheRowsThatASaveWroteUnlessItWroteOthers)
{
    Fill();
    TZyQueryCollection rows(nullptr, "xqcRows", "SELECT iRowId, sName, iGroup FROM TRows ORDER BY sName");
    rows.AutoBuildSQL = true;
    rows.Open();
    const int count = rows.RecordCount();
    Sql("UPDATE TRows SET sName = 'VERDONE' WHERE sName = 'VERDI'");
    Sql("DELETE FROM TRows WHERE sName = 'ALBERTI'");

    Rename(rows, "BIANCHI", "SALVI");
    EXPECT_TRUE(rows.Locate({{"sName", "VERDI"}}));
    EXPECT_EQ(rows.RecordCount(), count);

    rows.ZyAfterExec.Add(&rows, [&rows](const TZyQueryProp &) { rows.ReadAllAfterSave(); });
    Rename(rows, "SALVI", "BIANCHI");
    EXPECT_FALSE(rows.Locate({{"sName", "VERDI"}}));
    EXPECT_EQ(rows.RecordCount(), count - 1);
    EXPECT_EQ(rows.AsString("sName"), "BIANCHI");
}

TEST_F(ReadingBack, ADeletionKeepsTheRowsOfItsKeyThatItLeft)
{
    Fill();
    Sql("CREATE TABLE TParts (iPartId INTEGER NOT NULL PRIMARY KEY, iRowId INTEGER, sPart VARCHAR(20))");
    Sql("INSERT INTO TParts SELECT iRowId, iRowId, 'ONE' FROM TRows");
    Sql("INSERT INTO TParts SELECT iRowId + 100, iRowId, 'TWO' FROM TRows WHERE iGroup = 1");
    const QString select = R"(
        SELECT r.iRowId, r.sName, p.iPartId, p.sPart
        FROM TRows r JOIN TParts p ON p.iRowId = r.iRowId
        ORDER BY r.sName, p.sPart)";
    const auto shown = [](TZyDataSet &list) {
        QStringList rows;
        for (const Record &row : list.Rows())
            rows << QString("%1|%2").arg(row["iRowId"].toString(), row["sPart"].toString());
        return rows;
    };

    TZyQueryCollection rows(nullptr, "xqcRows", select);
    rows.SQLDelete << "DELETE FROM TParts WHERE iPartId = :iPartId";
    rows.PacketRecords = 5;
    rows.Open();
    for (const int part : {102, 1, 5}) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(rows.Locate({{"iPartId", part}}));
        rows.Delete();
        TZyDataSet whole(nullptr, "xqcWhole", select);
        whole.Open();
        EXPECT_EQ(shown(rows), shown(whole));
    }
    EXPECT_EQ(Count("TParts WHERE iRowId = 2"), 1);
}
