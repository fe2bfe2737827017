#include "tests/support/window_test.h"

#include "addon/context/context_values.h"

using testing::Contains;
using testing::Not;

class Signatories : public WindowTest
{
protected:
    Signatories() { Offer(addOn, "TdmqrmActivations"); }

    const QString predefined = Stored("SELECT MIN(sQuaLDescZyros) FROM TQua_Qualifiche").toString();
};

TEST_F(Signatories, AreKeptByKeyboardAloneWithAQualificationAddedOnTheWay)
{
    clerk.Open("Firme");
    clerk.Key("Ins");
    clerk.Expect("Qualifica").Then([&] {
        clerk.Expect("Qualifiche").Then([&] {
            clerk.Key("Ins");
            clerk.TypeHere("Zio del preside");
            clerk.Key("Tab, Tab");
            clerk.TypeHere(predefined);
            clerk.Key("Tab, Ctrl+S, Esc");
        });
        clerk.Key("Alt+M");
        clerk.Wait(200); // a button shows that it was pressed before it acts
        clerk.TypeHere("zio");
        clerk.Key("Return");
    });
    clerk.Key("F8, Return");
    clerk.TypeHere("D'Angiò Ștefan");
    clerk.Key("Return");
    clerk.TypeHere("01092020");
    clerk.Key("Ctrl+S");

    const auto signatory = [&] {
        return StoredRows(R"(
            SELECT sFirNome, sQuaDettLDesc, f.dStart, f.dEnd, iDwgId, IIF(sQufCodice = sQuaSDescZyros, 'proposed', '')
            FROM TFir_Firme f
            JOIN TQuf_QuaFirme USING (iQufId)
            JOIN TQuaDett USING (iQuaDettId)
            JOIN TQua_Qualifiche USING (iQuaId)
            WHERE sQuaDettLDesc = 'Zio del preside')");
    };
    const QString rest = QString("|Zio del preside|01/09/2020||%1|proposed").arg(CurrentAggregateiDwgId());
    EXPECT_EQ(signatory(), QStringList{"D'Angiò Ștefan" + rest});
    EXPECT_EQ(clerk.CurrentRow("grFrame"), "D'Angiò Ștefan");

    clerk.Key("F2, Tab");
    clerk.TypeHere("Rossi Mario");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(signatory(), QStringList{"Rossi Mario" + rest});

    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Key("Ctrl+Del");
    EXPECT_EQ(signatory(), QStringList{});
    EXPECT_THAT(clerk.Rows("grFrame"), Not(Contains("Rossi Mario")));
}

TEST_F(Signatories, NeedAQualification)
{
    const int before = Count("TFir_Firme");
    clerk.Open("Firme");
    clerk.Trigger("xacInsert");
    clerk.Type("xdesFirNome", "Verdi Anna");
    clerk.Expect("Campo obbligatorio");
    clerk.Trigger("xacPost");

    EXPECT_EQ(Count("TFir_Firme"), before);
    EXPECT_EQ(clerk.Focused(), "xdliQufId");
    EXPECT_EQ(clerk.Text("xdesFirNome"), "Verdi Anna");
}

TEST_F(Signatories, KeepTheirQualificationFromBeingDeleted)
{
    const QString inUse = Stored(R"(
        SELECT sQuaDettLDesc FROM TFir_Firme JOIN TQuf_QuaFirme q USING (iQufId) JOIN TQuaDett USING (iQuaDettId)
        WHERE q.iLocked = 0)")
                              .toString();
    clerk.Open("Qualifiche");
    clerk.Select("grFrame", inUse);
    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Expect("è in uso");
    clerk.Trigger("xacDelete");

    EXPECT_EQ(Count("TQuaDett WHERE sQuaDettLDesc = :text", {{"text", inUse}}), 1);
}
