#include "tests/classes/classes_test.h"

using testing::ElementsAre;

/// The steps that take an empty database to a class with its council.
class NewSchool : public ClassesTest
{
protected:
    NewSchool() : ClassesTest(DatabaseKind::Empty) {}

    void EnterSubjects()
    {
        clerk.Open("Materie");
        Insert("frqrlMaterie", {{"xdesMatLDesc", "TEDESCO"}, {"xdesMatCodUser", "TED"}, {"xdesMatLinguaStra", "de"}});
        Insert("frqrlMaterie", {{"xdesMatLDesc", "LETTORATO"}, {"xdliMatId_p", "ted"}});
        EXPECT_THAT(StoredRows(R"(
            SELECT mat.sMatLDesc, mat.sMatLinguaStra, main.sMatLDesc
            FROM TMat_Materie mat JOIN TMatRma rma USING (iMatId) JOIN TMat_Materie main ON main.iMatId = rma.iMatId_p
            ORDER BY 1)"),
                    ElementsAre("LETTORATO||TEDESCO", "TEDESCO|DE|TEDESCO"));
    }

    void EnterTrackAndSpecialisation()
    {
        clerk.Open("Indirizzi");
        clerk.Trigger("xacInsert");
        clerk.Pick("xdlTipoInd", "prog");
        clerk.TypeHere("Ordinamento");
        EXPECT_EQ(clerk.Text("xdlTipoInd"), "Progetto assistito");
        Save("frqrlIndirizzi", {{"xdesIndLDesc", "EUROPEO"}, {"xdesIndSDesc", "EU"}});
        EXPECT_THAT(Rows("frqrlIndirizzi"), ElementsAre("EUROPEO|EU"));
        EXPECT_EQ(Stored("SELECT iIndTipo FROM TInd_Indirizzo WHERE sIndSDesc = 'EU'"), 3);

        clerk.Open("Specializzazioni");
        clerk.Trigger("xacInsert");
        clerk.TypeHere("ss");
        clerk.Key("Return");
        clerk.TypeHere("bil");
        Save("frqrlSpecializzazioni", {{"xdesSpzSperim", "eu1"}, {"xdesSpzDescr", "BILINGUE"}});
        EXPECT_THAT(StoredRows("SELECT sSpzTipoScuola, sSpzSpecial, dStart FROM TSpz_SpecSper WHERE iLocked = 0"),
                    ElementsAre(QString("SS|BIL|01/09/%1").arg(thisYear)));
    }

    void EnterPlan()
    {
        clerk.Open("Piani Studio");
        EXPECT_FALSE(clerk.IsEnabled("frqrlPianiMaterie/xacInsert"));
        Insert("frqrlPianiStudio", {{"xdesPstLDesc", "BIENNIO"}, {"xdliIndId", "eur"}, {"xdeiPstTotOre", "19800"}});
        Insert("frqrlPianiMaterie", {{"xdliMatRmaId", "ted"}, {"xdliOanId", "4"}, {"xdliCompAsseId", "asse dei"}});
        clerk.Trigger("frqrlPianiMaterie/xacInsert");
        clerk.Click("xdciMatRmaPstInMedia");
        clerk.Pick("xdliTstUstId", "eserc");
        Save("frqrlPianiMaterie", {{"xdliMatRmaId", "lett"}, {"xdliOanId", "2"}, {"xdliCmaId", "opz"}});

        EXPECT_THAT(Rows("frqrlPianiMaterie"),
                    ElementsAre("1|TEDESCO|TED| Si|ASSE DEI LINGUAGGI|4", "2|LETTORATO|| No||2"));
        EXPECT_THAT(Rows("frqrlPianiStudio"), ElementsAre("BIENNIO||6|1980"));
    }

    void EnterClasses()
    {
        clerk.Open("Classi");
        Insert("frqrlClassi", {{"xdliAcsId", "2"}, {"xdliSezId", "B"}, {"xdliDwgSedId", site}});
        clerk.Trigger("frqrlClassi/xacInsert");
        clerk.Pick("xdliAcsId", "1");
        clerk.Pick("xdliDwgSedId", site);
        clerk.Pick("xdliSpzId", "bil");
        EXPECT_EQ(clerk.Text("xdliAcsId1"), "PRIMA");
        EXPECT_EQ(clerk.Text("xdesSpzSperim") + clerk.Text("xdesSpzSpecial"), "EU1BIL");
        Save("frqrlClassi", {{"xdliSezId", "A"}, {"xdliIndId", "eur"}});
        Insert("frqrlClassiPiani", {{"xdliPstId", "bien"}});

        EXPECT_THAT(StoredRows(R"(
            SELECT iClsOrdine, sClsDesc, iDwgId, dStart_Cls, dEnd_Cls, sSpzDescr
            FROM VCls_Classi LEFT JOIN TSpz_SpecSper USING (iSpzId) ORDER BY 1)"),
                    ElementsAre("1|2B ORDINARIO|1000002|" + YearWindow(0) + '|',
                                "2|1A EUROPEO|1000002|" + YearWindow(0) + "|BILINGUE"));
        EXPECT_THAT(StoredRows("SELECT sClsDesc, dStart, dEnd FROM TClsPst JOIN VCls_Classi USING (iClsId)"),
                    ElementsAre("1A EUROPEO|" + YearWindow(0)));
        EXPECT_THAT(Rows("frqrlClassiPianiMaterie"), ElementsAre("1|TEDESCO|TED|4", "2|LETTORATO||2"));
    }

    /// The rows that the registry writes for a new member of the staff.
    void Employ(int id, const QString &surname, const QString &name)
    {
        const TZyFieldValue person{
            {"id", id}, {"surname", surname}, {"name", name}, {"aggregate", example::institute::aggregate}};
        Sql("INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome) VALUES (:id, :surname, :name)", person);
        Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (:id, :id, 3)", person);
        Sql("INSERT INTO TAnaPer_Personale (iAnaPerId, iAnaCagId, iDwgId) VALUES (:id, :id, :aggregate)", person);
    }

    void EnterCouncil()
    {
        Employ(1, "KOFLER", "ANNA");
        clerk.Open("Classi Materie Docenti");
        EXPECT_FALSE(clerk.IsEnabled("frqrlCMDDocenti/xacInsert")); // 2B has no plan
        Select("frqrlCMDClassi", "EUROPEO");
        clerk.Trigger("frqrlCMDDocenti/xacInsert");
        clerk.Click("Coordinatore");
        Save("frqrlCMDDocenti", {{"xdliAnaId", "kof"}, {"xdeiClsMatAnaOre", "4"}});

        Employ(2, "D'AVILA", "JENS");
        Select("frqrlCMDMaterie", "LETTORATO");
        clerk.Trigger("frqrlCMDDocenti/xacInsert");
        clerk.Pick("xdliAnaId", "d'av");
        EXPECT_FALSE(clerk.IsVisible("xdliMatID_I"));
        clerk.Click("Compresenza");
        Save("frqrlCMDDocenti", {{"xdliMatID_I", "ted"}});

        const QString german = Stored("SELECT iMatId FROM TMat_Materie WHERE sMatCodUser = 'TED'").toString();
        EXPECT_THAT(StoredRows(R"(
            SELECT sClsDesc, sMatLDesc, iAnaId, iClsMatAnaOre, lClsMatAnaCoord, lClsMatAnaComp, iMatId_I, dStart, dEnd
            FROM TClsMatAna JOIN VCls_Classi USING (iClsId) JOIN TMat_Materie USING (iMatId) ORDER BY iAnaId)"),
                    ElementsAre("1A EUROPEO|TEDESCO|1|4|1|0|0|" + YearWindow(0),
                                "1A EUROPEO|LETTORATO|2||0|1|" + german + '|' + YearWindow(0)));
    }

    const QString site = Stored("SELECT sSedMecCod FROM TSed_Sedi").toString();
};

TEST_F(NewSchool, SetsUpAYearFromNothing)
{
    EnterSubjects();
    EnterTrackAndSpecialisation();
    EnterPlan();
    EnterClasses();
    EnterCouncil();
}
