#include "tests/classes/classes_test.h"

#include "classes/school_years/school_years_window.h"

using testing::ElementsAre;

using SchoolYears = ClassesTest;

TEST_F(SchoolYears, BeginAndEndInTheirOwnCalendarYears)
{
    xgvmGlobalVar.SetValues(ZYUP_AnsId, Stored("SELECT iAnsId FROM TAns_AnniScolast WHERE iAnsValore = 2010"));
    clerk.Open("Anni scolastici");
    EXPECT_FALSE(clerk.IsVisible("xacInsert"));
    EXPECT_FALSE(clerk.IsVisible("xacDelete"));

    clerk.Type("xddStart", "10/01/2011");
    clerk.Expect("La data di inizio anno scolastico dev'essere interna all'anno 2010.");
    clerk.Key("Tab");
    EXPECT_EQ(clerk.Focused(), "xddStart");

    clerk.Expect("La data di fine anno scolastico dev'essere interna all'anno 2011.");
    Save("frqrlAnniScolastici", {{"xddStart", "13092010"}, {"xddEnd", "08/06/2012"}});
    Save("frqrlAnniScolastici", {{"xddEnd", "08/06/2011"}});
    EXPECT_THAT(StoredRows("SELECT dAnsInizio, dAnsFine FROM TAns_AnniScolast WHERE iAnsValore = 2010"),
                ElementsAre("13/09/2010|08/06/2011"));
}

TEST_F(SchoolYears, OpenOnTodaysWhenTheContextHasNone)
{
    xgvmGlobalVar.SetValues(ZYUP_AnsId, {});
    clerk.Open("Anni scolastici");
    EXPECT_THAT(clerk.CurrentRow("grFrame"), HasText(YearText(0)));

    EXPECT_EQ(SchoolYearOf({2020, 8, 31}), 2019);
    EXPECT_EQ(SchoolYearOf({2020, 9, 1}), 2020);
}
