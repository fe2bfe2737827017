#include "database/example_school.h"
#include "host/main_window.h"
#include "host/work_context.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

using testing::ElementsAre;

class Parameters : public DatabaseTest
{
protected:
    Parameters() { window.show(); }

    QString YearText(int offset)
    {
        return Stored("SELECT sAnsAnnoDesc FROM VAns_AnniScolast WHERE iAnsId = :id", {{"id", thisYear + offset}})
            .toString();
    }

    const int thisYear = xgvmGlobalVar.AsInteger(ZYUP_AnsId);
    MainWindow window;
    Clerk clerk{window};
};

TEST_F(Parameters, InstitutesFollowTheYearAndFinancialYearsTheInstitute)
{
    clerk.Expect("Parametri").Then([&] {
        EXPECT_THAT(clerk.Rows(ZYUP_DwgId), ElementsAre("LICEO AURORA", "MEDIA BELVEDERE"));
        const QStringList lyceumYears = clerk.Rows(ZYUP_DwgAnfId);
        clerk.Choose(ZYUP_DwgId, "MEDIA BELVEDERE");
        EXPECT_EQ(clerk.Rows(ZYUP_DwgAnfId), lyceumYears.mid(1));

        clerk.Choose(ZYUP_AnsId, YearText(+1));
        EXPECT_EQ(clerk.Text(ZYUP_DwgId), "MEDIA BELVEDERE");
        clerk.Choose(ZYUP_AnsId, YearText(-1));
        EXPECT_THAT(clerk.Rows(ZYUP_DwgId), ElementsAre("LICEO AURORA"));
        EXPECT_THAT(clerk.Rows(ZYUP_DwgAnfId), ElementsAre());
        clerk.Click("OK");
    });
    clerk.Open("Parametri");
    EXPECT_EQ(xgvmGlobalVar.GetValues(ZYUP_DwgId), "0");
}

TEST_F(Parameters, AreShownAndRememberedAndCloseTheWindowsThatUsedTheFormerOnes)
{
    clerk.Open("Firme");
    clerk.Expect("finestre aperte").Press("Sì");
    clerk.Expect("Parametri").Then([&] {
        clerk.Choose(ZYUP_AnsId, YearText(+1));
        clerk.Choose(ZYUP_DwgId, "MEDIA BELVEDERE");
        clerk.Click("OK");
    });
    clerk.Open("Parametri");
    EXPECT_THAT(clerk.Text("laContext"), testing::AllOf(HasText("MEDIA BELVEDERE"), HasText(YearText(+1))));

    xgvmGlobalVar = {};
    RestoreContext();
    EXPECT_EQ(xgvmGlobalVar.AsInteger(ZYUP_DwgId), example::institute::middleSchool);
    EXPECT_EQ(xgvmGlobalVar.AsInteger(ZYUP_AnsId), thisYear + 1);
}
