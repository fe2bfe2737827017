#include "tests/sessions/sessions_test.h"

using Scales = SessionsTest;

TEST_F(Scales, KeepTheirComponentsInOrder)
{
    const auto stored = [&] {
        return StoredRows(R"(
            SELECT iCmpScaOrdine, sCmpLDesc, iCmpScaTass, iCmpScaInMedia
            FROM TCmpSca JOIN TCmp_Componenti USING (iCmpId) WHERE iScaId = 1 ORDER BY 1)");
    };
    clerk.Open("Scale - Componenti");
    Add("frqrsCmpSca", {{"xdliCmpId", "GRAFICO"}});
    EXPECT_EQ(stored().last(), "4|GRAFICO|0|0");

    clerk.Key("Alt+Up, Alt+Up, F2");
    clerk.Click("xdciCmpScaTass");
    clerk.Key("Ctrl+S");
    Delete("frqrsCmpSca", "PRATICO");
    EXPECT_THAT(stored(), ElementsAre("1|SCRITTO|0|1", "2|GRAFICO|1|0", "3|ORALE|0|1"));
}

TEST_F(Scales, TakeNoComponentBeforeTheyAreSaved)
{
    clerk.Open("Scale - Componenti");
    clerk.Trigger("frqrsSca_Scale/xacInsert");
    EXPECT_THAT(clerk.Rows("frqrsCmpSca/grFrame"), IsEmpty());
    EXPECT_FALSE(clerk.IsEnabled("frqrsCmpSca/xacInsert"));

    clerk.Type("xdesScaDesc", "LETTERE");
    clerk.Key("Ctrl+S");
    Add("frqrsCmpSca", {{"xdliCmpId", "ORALE"}});
    EXPECT_THAT(
        StoredRows("SELECT iCmpScaOrdine FROM TCmpSca JOIN TSca_Scale USING (iScaId) WHERE sScaDesc = 'LETTERE'"),
        ElementsAre("1"));
}

TEST_F(Scales, KeepTheirLevelsInOrder)
{
    clerk.Open("Scale - Livelli");
    EXPECT_FALSE(clerk.IsVisible("frqrsPrpScaLiv"));
    clerk.Select("frqrsSca_Scale/grFrame", "GIUDIZI");
    Add("frqrsScaLiv", {{"xdliLivello", "NON CLASS"}, {"xdeiValore", "1"}});
    clerk.Key("Alt+Up, Alt+Up, Alt+Up, F2");
    clerk.Type("frqrsScaLiv/xdeiValore", "0");
    clerk.Click("xdciInMedia");
    clerk.Key("Ctrl+S");
    Delete("frqrsScaLiv", "|SUF|");

    EXPECT_THAT(StoredRows(R"(
        SELECT iScaLivOrd, sLivSDesc, iScaLivValore, iScaLivInMedia
        FROM TScaLiv JOIN TLiv_Livelli USING (iLivId) WHERE iScaId = :id ORDER BY 1)",
                           {{"id", example::scale::inWords}}),
                ElementsAre("1|NC|0|1", "2|INS|5|0", "3|OTT|10|0"));
}

TEST_F(Scales, KeepTheMeaningOfTheMarksThatWereGiven)
{
    const auto replace = [&](const QString &frame, const QString &row, const QString &text) {
        clerk.Select(frame + "/grFrame", row);
        clerk.Key("F2");
        clerk.TypeHere(text);
        clerk.Key("Ctrl+S, Esc");
    };
    clerk.Open("Scale - Componenti");
    clerk.Expect("La componente ha dei voti");
    replace("frqrsCmpSca", "SCRITTO", "COMPORTAMENTO");
    replace("frqrsCmpSca", "PRATICO", "GRAFICO");
    EXPECT_THAT(StoredRows("SELECT sCmpLDesc FROM TCmpSca JOIN TCmp_Componenti USING (iCmpId) WHERE iScaId = 1"),
                testing::UnorderedElementsAre("SCRITTO", "ORALE", "GRAFICO"));

    clerk.Open("Scale - Livelli");
    clerk.Expect("Il livello ha dei voti");
    replace("frqrsScaLiv", "SETTE", "OTTIMO");
    replace("frqrsScaLiv", "UNO", "NON CLASS");
    EXPECT_THAT(StoredRows(R"(
        SELECT sLivSDesc FROM TScaLiv JOIN TLiv_Livelli USING (iLivId)
        WHERE iScaId = 1 AND iScaLivOrd IN (1, 7) ORDER BY iScaLivOrd)"),
                ElementsAre("NC", "7"));
}

TEST_F(Scales, KeepTheirOpenMarksInOrderAndOnTheirOwnLevels)
{
    const QString frame = "frqrsProposti_fmqrsScaPrp";
    clerk.Open("Scale - Voti aperti");
    clerk.Trigger(frame + "/xacInsert");
    for (const auto &[required, text] : {std::pair("xdliVtpId", "SETTE"), {"xdliScaLivId", "7"}}) {
        clerk.Expect("Campo Obbligatorio");
        clerk.Key("Ctrl+S");
        EXPECT_EQ(clerk.Focused(), required);
        clerk.TypeHere(text);
    }
    clerk.Key("Ctrl+S, Alt+Up, F2");

    clerk.Type("xdliScaLivId", "OTT"); // a level of another scale
    clerk.Expect("Nessun elemento corrisponde");
    clerk.Key("Tab");
    clerk.Pick("xdliScaLivId", "8");
    clerk.Pick("xdliDtpDtdId", "GRAVE");
    clerk.Pick("xdliTreId", "CORSO");
    clerk.Key("Ctrl+S");
    Delete(frame, "CINQUE E MEZZO");

    EXPECT_THAT(StoredRows(R"(
        SELECT iPrpScaLivOrd, sPrpSDesc, iScaLivValore, iDtpDtdId, iTreId
        FROM TPrpScaLiv JOIN TPrp_Proposti USING (iPrpId) JOIN TScaLiv USING (iScaLivId) ORDER BY 1)"),
                ElementsAre("1|6-|6||", "2|7+|8|12|1", "3|6+|6||"));
}

using Components = SessionsTest;

TEST_F(Components, StandApartFromTheScales)
{
    const int memberships = Count("TCmpSca");
    clerk.Open("Componenti");
    Add("frqrsSimpleTab", {{"xdesCmpLDesc", "Progetto"}});
    Delete("frqrsSimpleTab", "GRAFICO");
    clerk.Expect("è in uso");
    Delete("frqrsSimpleTab", "PRATICO");

    EXPECT_THAT(clerk.Rows("grFrame"),
                ElementsAre("SCRITTO|S|1", "ORALE|O|1", "PRATICO|P|1", "COMPORTAMENTO|C|0", "Progetto||"));
    EXPECT_EQ(Count("TCmpSca"), memberships);
}

TEST_F(Components, JoinAndLeaveTheSingleScaleByThemselves)
{
    dmqrsDataSets->SetInsAutoCmpSca(true);
    clerk.Open("Componenti");
    Add("frqrsSimpleTab", {{"xdesCmpLDesc", "Progetto"}});
    clerk.Key("F2");
    clerk.Type("xdeiCmpPeso", "3");
    clerk.Key("Ctrl+S");
    Delete("frqrsSimpleTab", "PRATICO");
    Add("frqrsSimpleTab", {{"xdesCmpLDesc", "Relazione"}});
    clerk.Expect("è in uso");
    Delete("frqrsSimpleTab", "SCRITTO");

    EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre("SCRITTO|S|1", "ORALE|O|1", "Progetto||3", "Relazione||"));
    EXPECT_THAT(StoredRows(R"(
        SELECT iCmpScaOrdine, sCmpLDesc, iCmpScaTass, iCmpScaInMedia
        FROM TCmpSca JOIN TCmp_Componenti USING (iCmpId) WHERE iScaId = 1 ORDER BY 1)"),
                ElementsAre("1|SCRITTO|0|1", "2|ORALE|0|1", "3|Progetto|0|1", "4|Relazione|0|1"));
    EXPECT_EQ(Count("TCmp_Componenti WHERE sCmpLDesc = 'PRATICO'"), 0);
}
