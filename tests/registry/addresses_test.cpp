#include "tests/registry/details_test.h"

#include <QApplication>

using testing::ElementsAre;
using testing::IsEmpty;
using namespace example::person;

class Addresses : public DetailsTest
{
protected:
    void ShowAddressesOf(int pupil) { ShowDetail(afi_CAG_Alunni, pupil, "frAnaAbt"); }

    QStringList AddressesOf(int subject)
    {
        return StoredRows(R"(
            SELECT sLocSDesc, sAbtIndirizzo, sComDesc, sCapValue, sFraQuaDesc
            FROM TAnaAbt JOIN TAbtLoc USING (iAnaAbtId) JOIN TLoc_Locazioni USING (iLocId)
            JOIN TAbt_Abitaz USING (iAbtId) LEFT JOIN VComCap USING (iComCapId) LEFT JOIN TFraQua USING (iFraQuaId)
            WHERE iAnaId = :iAnaId
            ORDER BY iLocId)",
                          {{"iAnaId", subject}});
    }

    QList<int> RowCounts()
    {
        return {Count("TAbt_Abitaz"), Count("TAnaAbt"), Count("TAbtLoc"), Count("TComCap"), Count("TCap")};
    }

    void ExpectSearch(const QString &caption, const QString &text)
    {
        clerk.Expect(caption).Then([this, text] {
            clerk.TypeHere(text);
            clerk.Key("Return");
        });
    }

    const QString family = "RESIDENZA|VIA VECCHIA 1|BOLOGNA|40121|";
};

TEST_F(Addresses, ANewPostalCodeAndFractionAreRecordedOnce)
{
    ShowAddressesOf(bornAbroad);
    for (const char *type : {"res", "dom"}) {
        Enter({type, "via dell'orto 1", "forlì", "47999", "ca' nova"});
        clerk.Key("Ctrl+S");
    }
    EXPECT_THAT(AddressesOf(bornAbroad), ElementsAre("RESIDENZA|VIA DELL'ORTO 1|FORLÌ|47999|CA' NOVA",
                                                     "DOMICILIO|VIA DELL'ORTO 1|FORLÌ|47999|CA' NOVA"));
    EXPECT_EQ(Count("VComCap WHERE sCapValue = '47999'"), 1);
    EXPECT_EQ(clerk.CurrentRow("grFrame"), "DOMICILIO|VIA DELL'ORTO 1|47999|FORLÌ (FC)|D704|CA' NOVA|ITALIA");
}

TEST_F(Addresses, APostalCodeTakenFromTheProposalsIsTheOneStored)
{
    ShowAddressesOf(bornAbroad);
    Enter({"residenza", "via roma 1", "bologna"});
    clerk.Key("4, Down, Down");
    EXPECT_EQ(clerk.Text("xdfCAP"), "40133");
    clerk.Trigger("xacPost");
    EXPECT_THAT(AddressesOf(bornAbroad), ElementsAre("RESIDENZA|VIA ROMA 1|BOLOGNA|40133|"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Addresses, ARefusedOneLeavesNoRowBehind)
{
    ShowAddressesOf(son);
    const QList<int> before = RowCounts();
    Enter({"residenza", "via nuova 2"});
    clerk.TypeHere("crespellano");
    clerk.Expect("CRESPELLANO (BO) \nè un comune non più valido").Press("No");
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xdcCitta");
    clerk.Expect("VUOI MANTENERE COMUNQUE IL DATO").Press("Sì");
    clerk.Key("Tab");
    clerk.TypeHere("40999");
    clerk.Expect("#QRE-W100");
    clerk.Key("Ctrl+S");

    Sql("ALTER TABLE TCap ADD CHECK (sCapValue <> '40999')");
    clerk.Type("xdlTipo", "domicilio");
    clerk.Expect("l'indirizzo non è stato salvato");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(clerk.Text("xdeIndi"), "VIA NUOVA 2");
}

TEST_F(Addresses, MayHaveNoPlaceUnlessTheClerkTypedOneAndTookItBack)
{
    ShowAddressesOf(son);
    Enter({"recapito", "casella postale 12"});
    // Tab passes over the municipality that was never touched, as the save does.
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xdfCAP");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(AddressesOf(son), ElementsAre(family, "RECAPITO|CASELLA POSTALE 12|||"));
    EXPECT_TRUE(Stored("SELECT iComCapId FROM TAbt_Abitaz WHERE sAbtIndirizzo = 'CASELLA POSTALE 12'").isNull());

    clerk.Key("F2");
    clerk.Type("xdcCitta", "imola");
    clerk.Type("xdcCitta", "");
    for (const char *keys : {"Tab", "Ctrl+S"}) {
        clerk.Expect("Il comune non può essere vuoto");
        clerk.Key(keys);
        EXPECT_EQ(clerk.Focused(), "xdcCitta");
    }
    EXPECT_THAT(AddressesOf(son), ElementsAre(family, "RECAPITO|CASELLA POSTALE 12|||"));
}

TEST_F(Addresses, ANewStreetKeepsThePlaceAndANewPlaceClearsThePostalCode)
{
    ShowAddressesOf(withApostrophe);
    Enter({"domicilio", "via emilia 3", "imola", "40026"});
    clerk.Key("Ctrl+S, Up, Down, Up, F2");
    EXPECT_EQ(clerk.Focused(), "xdeIndi");
    clerk.TypeHere("via del borgo 17");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(AddressesOf(withApostrophe).first(), "RESIDENZA|VIA DEL BORGO 17|BOLOGNA|40133|BORGO PANIGALE");

    clerk.Key("F2");
    clerk.Pick("xdcCitta", "bologna");
    EXPECT_EQ(clerk.Text("xdfCAP"), "40133");
    clerk.Pick("xdcCitta", "modena");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(AddressesOf(withApostrophe).first(), "RESIDENZA|VIA DEL BORGO 17|MODENA||");
}

TEST_F(Addresses, ThePostalCodeSearchFillsBothEditsAndDeletesAnUnusedPoint)
{
    ShowAddressesOf(neverEnrolled);
    clerk.Focus("xdfFraQua");
    clerk.Expect("Scelta frazione/quartiere").Then([&] {
        EXPECT_EQ(clerk.Text("cbComune"), "IMOLA (BO)");
        EXPECT_EQ(clerk.CurrentRow("grSearch"), "|40026");
        clerk.TypeHere("sesto");
        clerk.Key("Return");
    });
    clerk.Key("F8");
    EXPECT_EQ(clerk.Text("xdfFraQua"), "SESTO IMOLESE");

    clerk.Focus("xdfCAP");
    clerk.Expect("Scelta C.A.P.").Then([&] {
        EXPECT_EQ(clerk.CurrentRow("grSearch"), "40026|SESTO IMOLESE");
        clerk.Expect("Tabella C.A.P.").Then([&] {
            clerk.Select("grFrame", "SESTO");
            DeleteRow();
            clerk.Click("buOk");
        });
        clerk.Click("buEditTab");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("|", "40026|"));
        clerk.Click("buCancel");
    });
    clerk.Key("F8");
}

TEST_F(Addresses, AChangeToASharedOneReachesTheOthersOnlyWithYes)
{
    ShowAddressesOf(son);
    clerk.Type("xdeIndi", "via nuova 2");
    clerk.Pick("xdcCitta", "modena");
    clerk.Expect("Indirizzo condiviso").Then([&] {
        EXPECT_EQ(QStringList({clerk.Text("laIndirizzo"), clerk.Text("laComune"), clerk.Text("laCAP")}).join('|'),
                  "VIA NUOVA 2|MODENA|");
        EXPECT_THAT(clerk.Rows("grNames"),
                    testing::UnorderedElementsAre("ROSSI GIULIA|RESIDENZA", "BIANCHI LAURA|RESIDENZA",
                                                  "ROSSI ANDREA|RESIDENZA"));
        clerk.Click("No");
    });
    clerk.Key("Ctrl+S");
    EXPECT_THAT(AddressesOf(mother), ElementsAre(family));

    GoTo(daughter);
    clerk.Type("xdeIndi", "via terza 3");
    clerk.Expect("Indirizzo condiviso").Press("Si");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(AddressesOf(mother), ElementsAre("RESIDENZA|VIA TERZA 3|BOLOGNA|40121|"));
    EXPECT_THAT(AddressesOf(son), ElementsAre("RESIDENZA|VIA NUOVA 2|MODENA||"));
}

TEST_F(Addresses, OneThatTheSubjectHasUnderTwoLinksShowsAChangeInBothRows)
{
    // His home is his domicile too, taken from somebody who has it under that type.
    Sql(R"(INSERT INTO TAnaAbt (iAnaAbtId, iAbtId, iAnaId, dStart)
           SELECT 1, iAbtId, iAnaId, '0001-01-01' FROM TAnaAbt WHERE iAnaId = :id)",
        {{"id", son}});
    Sql("INSERT INTO TAbtLoc (iAbtLocId, iLocId, iAnaAbtId, dStart) VALUES (1, 2, 1, '0001-01-01')");
    ShowAddressesOf(son);
    clerk.Type("xdeIndi", "via nuova 2");
    clerk.Expect("Indirizzo condiviso").Press("Si");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre(HasText("VIA NUOVA 2"), HasText("VIA NUOVA 2")));

    clerk.Select("grFrame", "DOMICILIO");
    clerk.Type("xdeIndi", "via nuova 4");
    clerk.Expect("Indirizzo condiviso").Press("Si");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(AddressesOf(son),
                ElementsAre("RESIDENZA|VIA NUOVA 4|BOLOGNA|40121|", "DOMICILIO|VIA NUOVA 4|BOLOGNA|40121|"));
}

TEST_F(Addresses, TheDeletionOfASharedOneReachesTheOthersOnlyWithYes)
{
    ShowAddressesOf(son);
    clerk.Expect("Indirizzo condiviso").Then([&] { clerk.Key("Esc"); });
    DeleteRow();
    EXPECT_THAT(AddressesOf(son), IsEmpty());
    EXPECT_THAT(AddressesOf(mother), ElementsAre(family));

    // The answer holds for a second attempt.
    GoTo(daughter);
    Sql("CREATE TRIGGER Fault FOR TAbt_Abitaz BEFORE DELETE AS BEGIN EXCEPTION EY_Contatore USING ('guasto'); END");
    clerk.Expect("Indirizzo condiviso").Press("Si");
    clerk.Expect("guasto");
    DeleteRow();
    EXPECT_THAT(AddressesOf(mother), ElementsAre(family));
    Sql("ALTER TRIGGER Fault INACTIVE");
    DeleteRow();
    EXPECT_THAT(AddressesOf(father), ElementsAre("LAVORO|VIA DELLE OFFICINE 8|IMOLA|40026|"));
    EXPECT_EQ(Count("TAbt_Abitaz WHERE sAbtIndirizzo = 'VIA VECCHIA 1'"), 0);
}

TEST_F(Addresses, AreExtendedSharedAndTaken)
{
    const QString domicile = "DOMICILIO|VIA VECCHIA 1|BOLOGNA|40121|";
    ShowAddressesOf(son);
    ExpectSearch("Nuova tipologia di indirizzo", "dom");
    clerk.Trigger("acSameAddress");
    EXPECT_THAT(AddressesOf(son), ElementsAre(family, domicile));

    ExpectSearch("da associare al presente indirizzo", "popescu");
    clerk.Trigger("acSharedAddress");
    EXPECT_THAT(AddressesOf(bornAbroad), ElementsAre(family));
    ExpectSearch("da associare al presente indirizzo", "d'amico");
    clerk.Expect("#QRE-W101");
    clerk.Trigger("acSharedAddress");

    // Nobody else has it as a domicile, so nothing is asked. Its residence, under the same link, stays on show.
    clerk.Select("grFrame", "DOMICILIO");
    DeleteRow();
    EXPECT_THAT(AddressesOf(son), ElementsAre(family));
    const QStringList shown = clerk.Rows("grFrame");
    EXPECT_THAT(shown, ElementsAre(HasText("RESIDENZA|VIA VECCHIA 1")));
    clerk.Trigger("xacRefresh");
    EXPECT_EQ(clerk.Rows("grFrame"), shown);

    const auto take = [&](const QString &type) {
        ExpectSearch("Tipo di indirizzo da acquisire", type);
        ExpectSearch("da cui acquisire l'indirizzo", "d'amico");
        clerk.Trigger("acGetAddress");
    };
    clerk.Expect("#QRE-W100");
    take("residenza");
    GoTo(withoutFiscalCode);
    clerk.Expect("non ha un indirizzo del tipo richiesto");
    take("lavoro");
    take("residenza");
    EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre(HasText("VIA DEL BORGO 15")));
    EXPECT_EQ(Count("TAnaAbt WHERE iAbtId = 1000003 AND dStart > '2000-01-01'"), 1);
}

TEST_F(Addresses, ASharingThatTheDatabaseRefusesIsUndoneAndReported)
{
    Sql("ALTER TABLE TAbtLoc ADD CHECK (iLocId <> 1)");
    const QList<int> before = RowCounts();
    ShowAddressesOf(son);
    ExpectSearch("da associare al presente indirizzo", "popescu");
    clerk.Expect("Un valore non è ammesso");
    clerk.Trigger("acSharedAddress");
    EXPECT_EQ(RowCounts(), before);
}
