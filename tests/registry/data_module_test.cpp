#include "database/example_school.h"
#include "platform/data/door.h"
#include "registry/data/query_support.h"
#include "registry/data/registry_data.h"
#include "registry/filter/filter_queries.h"
#include "registry/places/postal_point.h"
#include "tests/support/database_test.h"

using namespace example;

TEST(QuerySupport, WritesAndReadsTexts)
{
    const QDate date(2010, 12, 31);
    const std::pair<QString, QString> cases[] = {
        {D2mdy(date), "12/31/2010"},
        {Date2Param(StrFmtToDate("12.31.2010", "mm/dd/yyyy", '.')), "2010-12-31"},
        {DeleteDblSpaces("a    b\r\n\r\n\r\nc\n\nd\t\te"), "a b\r\nc\nd\t\te"},
        {FmtVal4Query("D'AMICO", fvtUguale), " = 'D''AMICO'"},
        {FmtVal4Query("", fvtDiverso), " IS NOT NULL "},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

class RegistryData : public DatabaseTest
{
protected:
    RegistryData() { db.SetConnessione(&connection); }

    TdmModAnaDB db;
};

TEST_F(RegistryData, CopiesARowUnderANewKey)
{
    int copy = 0;
    PassDoor(connection, {},
             [&](Write &) { copy = RecordDuplicate(connection, "TAna_Anagrafiche", "iAnaId", person::mother); });
    EXPECT_EQ(copy, GetId(connection, "TANA_ANAGRAFICHE"));
    const auto allButKey = [&](int key) {
        return SelectRow(connection, "SELECT * FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", key}})->values.mid(1);
    };
    EXPECT_EQ(allButKey(copy), allButKey(person::mother));
}

TEST_F(RegistryData, TellsAMissingSubjectFromAChangedOne)
{
    const QDate born(1978, 5, 20);
    EXPECT_EQ(db.EsisteSoggetto(person::mother, "BIANCHI", "LAURA", born).iAnaId, person::mother);
    EXPECT_EQ(db.EsisteSoggetto(person::mother, "Bianchi", "LAURA", born).iAnaId, 0);
    EXPECT_EQ(db.EsisteSoggetto(7, "BIANCHI", "LAURA", born).iAnaId, -1);

    EXPECT_EQ(db.EsisteSoggetto("BIANCHI", "LAURA", {}).iAnaId, -1);
    Sql("UPDATE TAna_Anagrafiche SET dAnaNascita = NULL WHERE iAnaId = :id", {{"id", person::mother}});
    EXPECT_EQ(db.EsisteSoggetto("BIANCHI", "LAURA", {}).iAnaId, person::mother);
}

TEST_F(RegistryData, FindsASubjectWhoseNameWasStoredWithInvisibleCharacters)
{
    Sql("UPDATE TAna_Anagrafiche SET sAnaCognome = :surname, sAnaNome = :name WHERE iAnaId = :id",
        {{"surname", "BIAN\u034FCHI\u3164"}, {"name", "\u200BLAURA"}, {"id", person::mother}});
    const auto found = [&](const QString &surname, const QString &name, QDate born) {
        return std::pair(db.EsisteSoggetto(person::mother, surname, name, born).iAnaId,
                         db.EsisteSoggetto(surname, name, born).iAnaId);
    };
    const std::pair<int, int> bothFindHer(person::mother, person::mother);
    const QDate born(1978, 5, 20);
    EXPECT_EQ(found("BIANCHI", "LAURA\u034F", born), bothFindHer);
    EXPECT_EQ(found("BIANCHI", "LAURO", born), std::pair(0, -1));

    // Of those whose birth date is unknown, the ones with the same index form.
    Sql("UPDATE TAna_Anagrafiche SET dAnaNascita = NULL WHERE iAnaId = :id", {{"id", person::mother}});
    EXPECT_EQ(found("BIANCHI", "LAURA", {}), bothFindHer);
    EXPECT_EQ(found("BIANCHI", "LAURO", {}), std::pair(0, -1));
}

TEST_F(RegistryData, GivesNoCategoryWithoutAKey)
{
    Sql("DROP SEQUENCE G_TAnaCag");
    EXPECT_THAT([&] { db.INSERTINTO_TAnaCAG(person::son, afi_CAG_Altro, ""); }, Raises("chiave"));
    EXPECT_EQ(Count("TAnaCag WHERE iCagId = 5"), 1);
}

TEST_F(RegistryData, StaysOnItsFilterWhenTheNextCannotBeRead)
{
    db.AnaFilterPush({.Categoria = afi_CAG_Alunni, .SQLSelect = GeneralSelect()});
    db.xqcAnaBase->Open();
    db.xqcAnaBase->Locate({{"iAnaId", person::son}});
    EXPECT_THROW(db.AnaFilterPush({.Categoria = afi_CAG_ben, .SQLSelect = "SELECT"}), EZyDatabaseError);
    EXPECT_EQ(db.Categoria(), afi_CAG_Alunni);
    EXPECT_EQ(db.xqcAnaBase->AsInteger("iAnaId"), person::son);
}

TEST_F(RegistryData, CreatesAPostalPointOnce)
{
    TComuneOfAbt address(db);
    // As the save of an address does.
    const auto resolve = [&](TCtrEsistenzaType mode) {
        int point = 0;
        PassDoor(connection, {}, [&](Write &) { point = address.CtrEsistenza_2(mode); });
        return point;
    };
    EXPECT_EQ(resolve(cetCtrInsert), -2);
    address.SrpcId = Stored("SELECT MAX(iSrpcId) FROM TSrpc WHERE sSrpcCodCata = 'F257'").toInt();
    EXPECT_EQ(resolve(cetCtrSolo), address.SrpcId) << "the bare point has its place's key";

    address.CapValue = "41126";
    address.FraQuaDesc = "SANT'AGNESE";
    EXPECT_EQ(resolve(cetCtrSolo), -1);
    const int point = resolve(cetCtrInsert);
    EXPECT_GT(point, 0);
    EXPECT_EQ(resolve(cetCtrInsert), point);
    address.CapValue.clear();
    EXPECT_EQ(resolve(cetCtrInsert), point) << "without a postal code, the fraction decides";
}
