#include "tests/classes/classes_test.h"

using namespace example;
using testing::ElementsAre;

class Councils : public ClassesTest
{
protected:
    Councils() { clerk.Open("Classi Materie Docenti"); }
};

TEST_F(Councils, ShowTheSubjectsOfTheCurrentClassOnceEachAndItsOwnTeachers)
{
    EXPECT_THAT(Rows("frqrlCMDDocenti"), ElementsAre("BELLINI|CARLA"));
    Select("frqrlCMDMaterie", "FISICA");
    EXPECT_THAT(Rows("frqrlCMDDocenti"), ElementsAre("CATTANEO|PAOLO"));

    Select("frqrlCMDClassi", "|2|A|");
    EXPECT_THAT(Rows("frqrlCMDDocenti"), ElementsAre("BELLINI|CARLA"));
    Select("frqrlCMDClassi", "|1|C|"); // it begins with the same subject, and has no council
    EXPECT_THAT(Rows("frqrlCMDDocenti"), ElementsAre());
    EXPECT_EQ(Rows("frqrlCMDMaterie").size(), 10);
    EXPECT_EQ(Rows("frqrlCMDMaterie").count("MATEMATICA|MAT"), 1);
}

TEST_F(Councils, DropTheCoTaughtSubjectWithTheTickAndLoseADeletedTeacher)
{
    const auto conversation = [&] {
        return StoredRows(R"(
            SELECT iAnaId, lClsMatAnaComp, iMatId_I FROM TClsMatAna WHERE iClsId = :class AND iMatId = :subject)",
                          {{"class", example::thisYear::class1B}, {"subject", subject::frenchConversation}});
    };
    Select("frqrlCMDClassi", "|1|B|");
    Select("frqrlCMDMaterie", "CONVERSAZIONE");
    clerk.Trigger("frqrlCMDDocenti/xacEdit");
    EXPECT_EQ(clerk.Text("xdliMatID_I"), "FRANCESE");
    EXPECT_TRUE(clerk.IsVisible("laMatID_I"));
    clerk.Click("Compresenza");
    EXPECT_FALSE(clerk.IsVisible("laMatID_I"));
    Save("frqrlCMDDocenti", {{"xdliAnaId", "dell'orto"}});
    EXPECT_THAT(conversation(), ElementsAre(QString("%1|0|0").arg(person::teacherWithoutClasses)));

    Delete("frqrlCMDDocenti", "DELL'ORTO");
    EXPECT_THAT(conversation(), ElementsAre());
}

TEST_F(Councils, TakeTheActiveTeachersOfTheAggregateIntoTheSelectedYear)
{
    Sql(R"(UPDATE TAnaPer_Personale SET iDwgId = :own
           WHERE iAnaCagId IN (SELECT iAnaCagId FROM TAnaCag WHERE iAnaId < :last))",
        {{"own", institute::lyceum}, {"last", person::teacherWithoutClasses}});
    clerk.Choose("cbAnniScolastici", YearText(1));
    clerk.Trigger("frqrlCMDDocenti/xacInsert");
    clerk.Expect("Docente").Then([&] {
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(HasText("DELL'ORTO SILVIA")));
        clerk.Click("buOk");
    });
    clerk.Key("F8");

    clerk.Expect("Salvarle?").Press("Sì");
    clerk.Choose("cbAnniScolastici", YearText(0));
    EXPECT_THAT(StoredRows("SELECT iClsId, dStart, dEnd FROM TClsMatAna WHERE iAnaId = :id",
                           {{"id", person::teacherWithoutClasses}}),
                ElementsAre(QString("%1|%2").arg(nextYear::class1A).arg(YearWindow(1))));
    EXPECT_THAT(Rows("frqrlCMDDocenti"), ElementsAre("BELLINI|CARLA"));
}
