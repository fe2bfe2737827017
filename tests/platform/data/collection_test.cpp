#include "platform/data/query_collection.h"
#include "tests/support/database_test.h"

namespace {

/// A collection on the qualifications, whose row is spread over two tables.
class Collection : public DatabaseTest
{
protected:
    Collection()
    {
        rows.SQLInsert = {
            "INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc) VALUES (:ZYGENID, :sQuaDettLDesc)",
            "INSERT INTO TQuf_QuaFirme (iQufId, iQuaId, iQuaDettId, sQufCodice) VALUES (:ZYGENID, 1, :iNew, 'X')",
            "UPDATE TQuf_QuaFirme SET sQufCodice = :sQufCodice WHERE iQufId = :iNew",
        };
        rows.ZyBeforeExec.Add(&rows,
                              [this](TZyQueryProp &prop, bool &) { prop.Values.Add("iNew", rows.LastGeneratedId()); });
        rows.Open();
    }

    void Type(const QString &description, const QString &code)
    {
        rows.Insert();
        rows.SetValue("sQuaDettLDesc", description);
        rows.SetValue("sQufCodice", code);
    }

    QStringList Everything()
    {
        return StoredRows("SELECT * FROM TQuaDett") + StoredRows("SELECT * FROM TQuf_QuaFirme");
    }

    TZyQueryCollection rows{nullptr, "xqcRows", R"(
        SELECT q.iQufId, d.iQuaDettId, d.sQuaDettLDesc, d.sQuaDettSDesc, q.sQufCodice, q.iLocked
        FROM TQuf_QuaFirme q JOIN TQuaDett d ON d.iQuaDettId = q.iQuaDettId
        ORDER BY d.sQuaDettLDesc)"};
};

} // namespace

TEST_F(Collection, ShowsTheSavedRowInItsPlaceAndStaysOnIt)
{
    Type("IL PRESIDE", "PRE");
    EXPECT_EQ(rows.RecordCount(), 3);
    rows.Post();

    EXPECT_EQ(rows.Mode(), EditMode::Browsing);
    EXPECT_EQ(rows.Position(), 2);
    EXPECT_EQ(rows.Value("sQufCodice"), "PRE");
    EXPECT_GT(rows.AsInteger("iQufId"), 1000000);
}

TEST_F(Collection, SavesAllOrNothingAndKeepsWhatWasTyped)
{
    const QStringList before = Everything();
    Type("IL PRESIDE", QString(200, 'X'));
    QString atFault;
    rows.OnFieldAtFault.Add(&rows, [&](const QString &field) { atFault = field; });
    EXPECT_THAT([&] { rows.Post(); }, Raises("troppo lungo"));
    EXPECT_EQ(atFault, "sQufCodice");

    rows.SetValue("sQufCodice", "PRE");
    {
        const QObject once;
        rows.ZyBeforeExec.Add(&once, [](TZyQueryProp &prop, bool &) {
            if (prop.Index == 2)
                throw SilentAbort();
        });
        EXPECT_THROW(rows.Post(), SilentAbort);
    }
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(rows.Mode(), EditMode::Inserting);
    EXPECT_THAT([&] { rows.Close(); }, Raises("modifiche non salvate"));

    rows.Post();
    EXPECT_EQ(rows.Value("sQuaDettLDesc"), "IL PRESIDE");
}

TEST_F(Collection, GivesAHookOnlyTheEditedFieldsSoThatWhatItSuppliesWins)
{
    rows.SQLUpdate = {
        "UPDATE TQuaDett SET sQuaDettLDesc = :sQuaDettLDesc, sQuaDettSDesc = :sQuaDettSDesc WHERE iQuaDettId = :ZYCURRID",
        "UPDATE TQuf_QuaFirme SET sQufCodice = 'SKIPPED' WHERE iQufId = :ZYCURRID"};
    const QString code = rows.AsString("sQufCodice");
    const QVariant loaded = rows.Value("sQuaDettLDesc");
    rows.ZyBeforeExec.Add(&rows, [&](TZyQueryProp &prop, bool &execute) {
        prop.Values.Supply("sQuaDettLDesc", "SUPPLIED");
        prop.Values.Supply("sQuaDettSDesc", "SUPPLIED");
        execute = prop.TableName == "TQUADETT";
        EXPECT_EQ(rows.OldValue("sQuaDettLDesc"), loaded);
    });
    rows.Edit();
    rows.SetValue("sQuaDettLDesc", "TYPED");
    rows.Post();

    EXPECT_EQ(rows.RowAt(rows.Position()).values.mid(2, 3), (QVariantList{"TYPED", "SUPPLIED", code}));
}

TEST_F(Collection, WritesThePlainStatementsThatItIsNotGiven)
{
    TZyQueryCollection sections(nullptr, "xqc", "SELECT iSezId, sSezLDesc, sSezSDesc FROM TSez_Sezioni");
    sections.Open();
    EXPECT_FALSE(sections.CanInsert() || sections.CanModify() || sections.CanDelete());

    sections.AutoBuildSQL = true;
    sections.Insert();
    sections.SetValue("sSezLDesc", "ZETA");
    sections.Post();
    const TZyFieldValue key{{"id", sections.Value("iSezId")}};

    sections.AutoBuildSQL = false;
    sections.SQLInsert = {"INSERT INTO TSez_Sezioni (iSezId) VALUES (:ZYGENID)"};
    sections.Edit();
    sections.SetValue("sSezSDesc", "Z");
    Sql("UPDATE TSez_Sezioni SET sSezLDesc = 'THEIRS' WHERE iSezId = :id", key);
    EXPECT_THAT([&] { sections.Post(); }, Raises("è stato modificato"));
    sections.Reread();
    EXPECT_EQ(sections.Value("sSezLDesc"), "THEIRS");
    sections.Post();
    EXPECT_EQ(StoredRows("SELECT sSezLDesc, sSezSDesc FROM TSez_Sezioni WHERE iSezId = :id", key),
              QStringList{"THEIRS|Z"});

    sections.Delete();
    EXPECT_EQ(Count("TSez_Sezioni WHERE iSezId = :id", key), 0);
}

TEST_F(Collection, AddsNoRowThatItsJoinDidNotFindOnceAnotherHasAddedIt)
{
    Sql("INSERT INTO TSez_Sezioni (iSezId, sSezLDesc) VALUES (201, 'PRIMA')");
    TZyQueryCollection sections(nullptr, "xqc", R"(
        SELECT sez.iSezId, sez.sSezLDesc, d.iQuaDettId, d.sQuaDettLDesc
        FROM TSez_Sezioni sez LEFT JOIN TQuaDett d ON d.iQuaDettId = sez.iSezId + 5000
        WHERE sez.iSezId = 201)");
    sections.SQLUpdate = {"UPDATE TSez_Sezioni SET sSezLDesc = :sSezLDesc WHERE iSezId = :ZYCURRID",
                          "INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc) VALUES (5201, :sQuaDettLDesc)"};
    sections.Open();
    sections.Edit();
    sections.SetValue("sQuaDettLDesc", "MIA");
    Sql("INSERT INTO TQuaDett (iQuaDettId, sQuaDettLDesc) VALUES (5201, 'SUA')");
    EXPECT_THAT([&] { sections.Post(); }, Raises("è stato modificato"));
    EXPECT_EQ(StoredRows("SELECT sQuaDettLDesc FROM TQuaDett WHERE iQuaDettId = 5201"), QStringList{"SUA"});

    // Still absent, it is saved.
    sections.Cancel();
    Sql("DELETE FROM TQuaDett WHERE iQuaDettId = 5201");
    sections.Edit();
    sections.SetValue("sQuaDettLDesc", "MIA");
    sections.Post();
    EXPECT_EQ(StoredRows("SELECT sQuaDettLDesc FROM TQuaDett WHERE iQuaDettId = 5201"), QStringList{"MIA"});
}

TEST_F(Collection, LeavesALockedRowAloneAndNoticesADeletedOne)
{
    Sql("UPDATE TQuf_QuaFirme SET iLocked = 1 WHERE iQufId = :id", {{"id", rows.Value("iQufId")}});
    rows.Refresh();
    EXPECT_THAT([&] { rows.Edit(); }, Raises("non può essere modificato"));
    EXPECT_THAT([&] { rows.Delete(); }, Raises("non può essere cancellato"));

    ASSERT_TRUE(rows.Locate({{"sQuaDettLDesc", "IL VICARIO"}}));
    rows.Edit();
    rows.SetValue("sQuaDettSDesc", "V");
    Sql("DELETE FROM TQuf_QuaFirme WHERE iQufId = :id", {{"id", rows.Value("iQufId")}});
    EXPECT_THAT([&] { rows.Post(); }, Raises("cancellato da un altro utente"));
}

TEST_F(Collection, SavesItsCompanionInTheSameTransaction)
{
    TZyQueryCollection sections(nullptr, "xqc", "SELECT iSezId, sSezLDesc FROM TSez_Sezioni");
    sections.AutoBuildSQL = true;
    sections.Open();
    rows.AddCompanion(&sections);
    const QStringList before = Everything();

    Type("IL PRESIDE", "PRE");
    sections.SetValue("sSezLDesc", QString(500, 'Z'));
    EXPECT_THAT([&] { rows.Post(); }, Raises("troppo lungo"));
    EXPECT_EQ(Everything(), before);

    sections.SetValue("sSezLDesc", "ZETA");
    rows.Post();
    EXPECT_FALSE(sections.IsEditing());
    EXPECT_EQ(Count("TSez_Sezioni WHERE sSezLDesc = 'ZETA'"), 1);
}

TEST_F(Collection, OffersNoStaleRowForEditingWhenTheReadingAfterASaveFails)
{
    rows.BeforeOpen.Add(&rows, [] { throw EZyException("Illeggibile"); });
    rows.Edit();
    rows.SetValue("sQuaDettLDesc", "SALVATA");
    EXPECT_THAT([&] { rows.Post(); }, Raises("Illeggibile"));

    EXPECT_EQ(Count("TQuaDett WHERE sQuaDettLDesc = 'SALVATA'"), 1);
    EXPECT_FALSE(rows.IsEditing());
    EXPECT_FALSE(rows.CanModify());
}

TEST_F(Collection, GuardsOnlyTheRowThatItSavesOfATableThatItReadsTwice)
{
    Sql("INSERT INTO TSez_Sezioni (iSezId, sSezLDesc, sSezSDesc) VALUES (101, 'PRIMA', 'P')");
    Sql("INSERT INTO TSez_Sezioni (iSezId, sSezLDesc, sSezSDesc) VALUES (102, 'SECONDA', 'S')");
    const QString selects[] = {
        R"(SELECT first.sSezLDesc AS sFirst, sez.iSezId, sez.sSezLDesc, sez.sSezSDesc
           FROM TSez_Sezioni sez JOIN TSez_Sezioni first ON first.iSezId = 101
           WHERE sez.iSezId = 102)",
        R"(SELECT (SELECT first.sSezLDesc FROM TSez_Sezioni first WHERE first.iSezId = 101) AS sFirst,
                  sez.iSezId, sez.sSezLDesc, sez.sSezSDesc
           FROM TSez_Sezioni sez
           WHERE sez.iSezId = 102)",
    };
    for (const QString &select : selects) {
        SCOPED_TRACE(select.toStdString());
        TZyQueryCollection sections(nullptr, "xqc", select);
        sections.SQLInsert = {"INSERT INTO TSez_Sezioni (iSezId) VALUES (:ZYGENID)"};
        sections.Open();
        sections.Edit();
        sections.SetValue("sSezSDesc", "X");
        EXPECT_NO_THROW(sections.Post());

        sections.Edit();
        sections.SetValue("sSezSDesc", "Y");
        Sql("UPDATE TSez_Sezioni SET sSezLDesc = 'THEIRS' WHERE iSezId = 102");
        EXPECT_THAT([&] { sections.Post(); }, Raises("è stato modificato"));
        EXPECT_EQ(StoredRows("SELECT sSezLDesc, sSezSDesc FROM TSez_Sezioni WHERE iSezId = 102"),
                  QStringList{"THEIRS|X"});
        sections.Cancel();
        Sql("UPDATE TSez_Sezioni SET sSezLDesc = 'SECONDA' WHERE iSezId = 102");
    }
}
