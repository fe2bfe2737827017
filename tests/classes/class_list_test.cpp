#include "tests/classes/classes_test.h"
#include "tests/support/progress_watch.h"

using namespace example;
using testing::ElementsAre;

class YearOfClasses : public ClassesTest
{
protected:
    /// The lyceum's classes, such as "1:1A 2:2A".
    QString Order(int yearsFromNow)
    {
        return StoredRows(R"(
            SELECT iClsOrdine || ':' || sAcsSDesc || sSezLDesc FROM VCls_Classi
            WHERE iDwgId = :institute AND sClsAnnoScol = :yearText ORDER BY iClsOrdine)",
                          {{"institute", institute::lyceum}, {"yearText", YearText(yearsFromNow)}})
            .join(' ');
    }

    void Tick(const QString &row)
    {
        clerk.Select("clSelectClassi", row);
        clerk.Key("Space");
    }
};

TEST_F(YearOfClasses, StaysNumberedWithoutGapsThroughMovesChangesAndDeletions)
{
    clerk.Open("Classi");
    EXPECT_FALSE(clerk.IsVisible("xoaIstituto"));
    Select("frqrlClassi", "|2|C|");
    clerk.Key("Alt+Up, Alt+Up");
    Change("frqrlClassi", "|2|C|", {{"xdliSezId", "D"}});
    EXPECT_EQ(Order(0), "1:1A 2:2A 3:3A 4:4A 5:5A 6:1B 7:2B 8:2D 9:3B 10:1C");

    Delete("frqrlClassi", "|2|D|");
    clerk.Expect("è in uso");
    Delete("frqrlClassi", "|1|A|");
    EXPECT_EQ(Order(0), "1:1A 2:2A 3:3A 4:4A 5:5A 6:1B 7:2B 8:3B 9:1C");

    Select("frqrlClassi", "|1|C|");
    Change("frqrlClassiPiani", "POTENZIAMENTO", {{"xdliPstId", "laboratorio"}});
    EXPECT_THAT(Rows("frqrlClassiPiani"), ElementsAre("LABORATORIO MUSICALE", "SCIENTIFICO BIENNIO"));
    EXPECT_THAT(Rows("frqrlClassiPianiMaterie").first(), HasText("MUSICA"));
}

TEST_F(YearOfClasses, LosesACouncilOnlyWithItsClass)
{
    const TZyFieldValue ofClass{{"class", example::thisYear::class2C}};
    Sql("INSERT INTO TClsMatAna (iClsMatAnaId, iClsId, iMatId, iAnaId) VALUES (1, :class, 1000001, 1000001)", ofClass);
    clerk.Open("Classi");
    Select("frqrlClassi", "|2|C|");
    Insert("frqrlClassiPiani", {{"xdliPstId", "linguistico"}});
    clerk.Expect("Confermi la cancellazione").Press("Sì");
    clerk.Expect("è in uso");
    clerk.Trigger("frqrlClassi/xacDelete");
    Delete("frqrlClassiPiani", "LINGUISTICO");
    EXPECT_EQ(Count("TClsMatAna WHERE iClsId = :class", ofClass), 1);

    Delete("frqrlClassi", "|2|C|");
    EXPECT_EQ(Count("TCls_Classi WHERE iClsId = :class", ofClass), 0);
}

TEST_F(YearOfClasses, PointsAtWhatANewClassLacks)
{
    clerk.Open("Classi");
    clerk.Expect("Manca un valore obbligatorio");
    Insert("frqrlClassi", {{"xdliSezId", "F"}, {"xdliDwgSedId", "BOSS00101A"}});
    EXPECT_EQ(clerk.Focused(), "xdliAcsId");
}

TEST_F(YearOfClasses, OfAnAggregateLetsTheClerkChooseTheInstitute)
{
    xgvmGlobalVar.SetValues(ZYUP_DwgId, institute::aggregate);
    clerk.Open("Classi");
    EXPECT_EQ(clerk.Text("cbIstituti"), "LICEO AURORA");
    clerk.Choose("cbIstituti", "MEDIA BELVEDERE");
    EXPECT_EQ(Rows("frqrlClassi").size(), 3);

    clerk.Choose("cbAnniScolastici", YearText(1));
    clerk.Trigger("frqrlClassi/xacInsert");
    clerk.Pick("xdliDwgSedId", "");
    clerk.Pick("xdliSpzId", "");
    Save("frqrlClassi", {{"xdliAcsId", "1"}, {"xdliSezId", "F"}});
    EXPECT_THAT(StoredRows(R"(
        SELECT iDwgId, iDwgSedId, iClsOrdine, sSpzDescr, cls.dStart, cls.dEnd
        FROM TCls_Classi cls JOIN TSpz_SpecSper USING (iSpzId) WHERE iSezId = 6)"),
                ElementsAre("1000003|1000013|1|CLASSE DIGITALE|" + YearWindow(1)));
}

TEST_F(YearOfClasses, WaitsForAYearWhenTheInstituteLacksTheContextYear)
{
    xgvmGlobalVar.SetValues(ZYUP_AnsId, 1);
    clerk.Open("Classi");
    EXPECT_FALSE(clerk.IsEnabled("frqrlClassi/xacInsert"));
    clerk.Choose("cbAnniScolastici", YearText(-1));
    EXPECT_EQ(Rows("frqrlClassi").size(), 7);
}

TEST_F(YearOfClasses, SearchesTheSpecialisationsOfOneSchoolType)
{
    const QString inUse = "CURVATURA BIOMEDICA|BIO|SPER";
    const QString predefinedInUse = "SCIENZE APPLICATE|SA|ORD";
    clerk.Open("Classi");
    clerk.Focus("xdliSpzId");
    clerk.Expect("Tipo scuola").Then([&] {
        EXPECT_EQ(clerk.Text("cbSchoolType"), "SS");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(inUse, "LABORATORIO D'ARTE|ARTE|SPER", predefinedInUse));
        clerk.Click("ckTutti");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(inUse, "PERCORSO QUADRIENNALE|QUAD|SPER", predefinedInUse));
        clerk.Choose("cbSchoolType", "EE");
        clerk.Click("buOk");
    });
    clerk.Key("F8, Ctrl+S");
    EXPECT_EQ(clerk.Text("xdliSpzId"), "TEMPO PIENO");

    clerk.Expect("Tipo scuola").Then([&] {
        EXPECT_EQ(clerk.Text("cbSchoolType"), "EE");
        clerk.Click("buCancel");
    });
    clerk.Key("F8");
}

TEST_F(YearOfClasses, TakeByTypingOnlyASpecialisationThatTheSearchWouldOffer)
{
    const TZyFieldValue ofClass{{"class", thisYear::class2C}};
    clerk.Open("Classi");
    Select("frqrlClassi", "|2|C|");
    clerk.Trigger("frqrlClassi/xacEdit");
    // A primary school's, and a lyceum's predefined one that no class uses.
    for (const QString refused : {"TEMPO PIENO", "PERCORSO QUADRIENNALE"}) {
        clerk.Type("xdliSpzId", refused);
        for (const char *key : {"Tab", "Ctrl+S"}) {
            clerk.Expect("Nessun elemento corrisponde a «" + refused + "»");
            clerk.Key(key);
        }
        EXPECT_EQ(clerk.Focused(), "xdliSpzId");
        EXPECT_TRUE(Stored("SELECT iSpzId FROM TCls_Classi WHERE iClsId = :class", ofClass).isNull());
    }
    // A predefined one that a class uses, and one of the school's own.
    for (const auto &[typed, stored] : {std::pair("scienze", 4), {"labor", 1000002}}) {
        clerk.Type("xdliSpzId", typed);
        clerk.Key("Tab, Ctrl+S");
        EXPECT_EQ(ToInteger(Stored("SELECT iSpzId FROM TCls_Classi WHERE iClsId = :class", ofClass)), stored);
        clerk.Key("F2");
    }
}

TEST_F(YearOfClasses, IsDuplicatedIntoTheNextYearExceptWhatIsThereAlready)
{
    Sql("UPDATE TCls_Classi SET iClsOrdine = 7 WHERE iClsId = :id", {{"id", nextYear::class1A}});
    clerk.Open("Classi");
    clerk.Expect("Selezionare le classi da duplicare").Then([&] {
        clerk.Trigger("obSelectInvert");
        EXPECT_FALSE(clerk.IsEnabled("buNext"));
        for (const char *row : {"1A SCI", "2B LIN", "1C SCI"})
            Tick(row);
        clerk.Click("buNext");
        clerk.Expect("Confermi la duplicazione ?").Press("No");
        clerk.Click("buOk");
        EXPECT_EQ(Order(1), "7:1A");

        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Expect("Classi non duplicate perchè già presenti: \r\n\r\n1A SCIENTIFICO BOSS00101A");
        clerk.Click("buOk");
    });
    const ProgressWatch progress;
    clerk.Trigger("obClassiClone");

    EXPECT_THAT(progress.seen,
                ElementsAre("Duplicazione Classi|1 di 3", "Duplicazione Classi|2 di 3", "Duplicazione Classi|3 di 3"));
    EXPECT_EQ(ProgressWatch::Left(), 0);

    EXPECT_EQ(Order(1), "1:1A 2:2B 3:1C");
    EXPECT_EQ(clerk.Text("cbAnniScolastici"), YearText(1));
    Select("frqrlClassi", "3|1|C|");
    EXPECT_EQ(Rows("frqrlClassiPiani").size(), 2);
}

TEST_F(YearOfClasses, ThatFailMidwayAreShownInTheTargetYearUpToTheFailure)
{
    Sql("CREATE SEQUENCE Fuse");
    Sql(R"(CREATE TRIGGER Fault FOR TCls_Classi BEFORE INSERT AS BEGIN
               IF (GEN_ID(Fuse, 1) = 2) THEN EXCEPTION EY_Contatore USING ('guasto');
           END)");
    clerk.Open("Classi");
    QString yearWithTheError;
    int rowsWithTheError = 0;
    clerk.Expect("Selezionare le classi da duplicare").Then([&] {
        clerk.Trigger("obSelectInvert");
        for (const char *row : {"2B LIN", "1C SCI"})
            Tick(row);
        clerk.Click("buNext");
        clerk.Expect("Confermi la duplicazione ?").Press("Sì");
        clerk.Expect("guasto").Then([&] {
            yearWithTheError = window.findChild<QComboBox *>("cbAnniScolastici")->currentText();
            rowsWithTheError = window.findChild<QWidget *>("frqrlClassi")
                                   ->findChild<QAbstractItemView *>("grFrame")
                                   ->model()
                                   ->rowCount();
            clerk.Click("OK");
        });
        clerk.Click("buOk");
        clerk.Click("buCancel");
    });
    clerk.Trigger("obClassiClone");

    EXPECT_EQ(Order(1), "1:1A 2:2B");
    EXPECT_EQ(yearWithTheError, YearText(1));
    EXPECT_EQ(rowsWithTheError, 2);
    EXPECT_EQ(clerk.Text("cbAnniScolastici"), YearText(1));
    EXPECT_EQ(Rows("frqrlClassi").size(), 2);
}

TEST_F(YearOfClasses, IsNotDuplicatedWithoutATargetYear)
{
    Sql("UPDATE TDwg_DataOwnerGrp SET dEnd = :lastDay", {{"lastDay", QDate(thisYear + 1, 8, 31)}});
    clerk.Open("Classi");
    clerk.Expect("Duplicazione Classi").Then([&] {
        clerk.Click("buNext");
        EXPECT_FALSE(clerk.IsEnabled("buOk"));
        clerk.Choose("cbNewAnno", YearText(-1));
        EXPECT_TRUE(clerk.IsEnabled("buOk"));
        clerk.Click("buCancel");
    });
    clerk.Trigger("obClassiClone");
    EXPECT_EQ(clerk.Text("cbAnniScolastici"), YearText(0));
}
