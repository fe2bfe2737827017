#include "tests/registry/registry_test.h"

#include "platform/controls/grid.h"

#include <QActionGroup>
#include <QTabWidget>
#include <QToolButton>

using namespace example;
using testing::ElementsAre;
using testing::IsEmpty;

class RegistryWindow : public RegistryTest
{
protected:
    void Configure(const QStringList &frameClasses, const QStringList &captions, TCfgDenyActions deniedToPupils = {})
    {
        activations.OnCfgAnaCateg = [=](TAnaFilterCAG category, auto &frames, auto &names, auto &denied) {
            frames = frameClasses;
            names = captions;
            denied = category == afi_CAG_Alunni ? deniedToPupils : TCfgDenyActions();
        };
    }
    void NewFilter(TAnaFilterCAG category)
    {
        clerk.Expect("Impostazione filtro").Then([&] {
            Begin(category, false);
            Apply();
        });
        clerk.Key("Ctrl+Shift+F");
    }
    QTabWidget &Tabs() { return clerk.Find<QTabWidget>("pcDetailContainer"); }
    QString Subject() { return clerk.Text("xdeCognome") + ' ' + clerk.Text("xdeNome"); }
};

TEST_F(RegistryWindow, DoesNotOpenWithoutAConnection)
{
    activations.Connessione = nullptr;
    clerk.Expect("Proprietà Connessione non assegnata in TdmModAnaAtt");
    clerk.Open("Dati anagrafici");
    EXPECT_THAT(workspace->Forms(), IsEmpty());
}

TEST_F(RegistryWindow, GoesBackToTheSubjectAndTheTabOfTheFormerFilter)
{
    Configure({"TfrAnaTel", "TfrAnaCAg"}, {"Telefoni", "Categorie"});
    OpenWith([&] {
        Begin(afi_CAG_Alunni, true);
        Apply();
    });
    GoTo(person::daughter);
    Tabs().setCurrentIndex(1);
    clerk.Find<TZyDBGrid>("frAnaSubject/grFrame").SetIndex(6); // by class, which the next list lacks
    EXPECT_FALSE(clerk.IsEnabled("acFilterBack"));

    NewFilter(afi_CAG_Personale);
    EXPECT_EQ(clerk.Text("xdeCognome"), "BELLINI");
    EXPECT_EQ(clerk.Focused(), "xdeCognome");
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_TRUE(clerk.IsEnabled("frAnaSubject/xacInsert"));

    clerk.Key("Ctrl+Shift+P");
    EXPECT_EQ(Subject(), "ROSSI GIULIA");
    EXPECT_EQ(Tabs().tabText(Tabs().currentIndex()), "Categorie");
    EXPECT_THAT(clerk.Rows("frAnaCAg/grFrame"), ElementsAre(HasText("ALUNNO")));
    EXPECT_FALSE(clerk.IsEnabled("acFilterBack"));
    EXPECT_FALSE(clerk.IsEnabled("frAnaSubject/xacInsert"));
}

TEST_F(RegistryWindow, KeepsFollowingTheSubjectAfterAFilterWasCancelledOrRefused)
{
    Configure({"TfrAnaTel"}, {});
    OpenOn(afi_CAG_Tutori, person::father);
    EXPECT_EQ(Tabs().tabText(0), "TfrAnaTel");
    clerk.Expect("Impostazione filtro").Press("Annulla");
    clerk.Trigger("acSmartFilter");

    clerk.Type("xdeNome", "ALTRO");
    for (const char *action : {"acSmartFilter", "acFind"}) {
        clerk.Expect("modifiche in corso");
        clerk.Trigger(action);
    }
    EXPECT_FALSE(clerk.Find<QAction>("acFind").isChecked());
    clerk.Key("Esc");

    GoTo(person::mother);
    EXPECT_EQ(clerk.Rows("frAnaTel/grFrame").size(), 2);
}

TEST_F(RegistryWindow, ReadsOnlyTheDetailOnShowAndNoneWhileTheClerkSearches)
{
    Configure({"TfrAnaTel", "TfrAnaCAg"}, {"Telefoni", "Categorie"});
    OpenAll(afi_CAG_Alunni);
    QStringList readings;
    for (TZyDataSet *detail : {Data().xqcAnaTel, Data().xqcAnaCAg})
        detail->BeforeOpen.Add(&window, [&readings, detail] { readings << detail->objectName(); });

    clerk.Key("Ctrl+Shift+T, Down, Down");
    clerk.TypeHere("d'amico n");
    EXPECT_THAT(readings, IsEmpty());
    EXPECT_FALSE(Tabs().isVisible());
    clerk.Key("Return");
    EXPECT_EQ(clerk.Text("xdeCognome"), "D'AMICO");

    clerk.Key("F11, F11, Shift+F11");
    EXPECT_THAT(readings, ElementsAre("xqcAnaTel", "xqcAnaCAg"));
}

TEST_F(RegistryWindow, FindsARegistryCodeByItsSignificantDigits)
{
    OpenAll(afi_CAG_Personale);
    clerk.Key("Ctrl+Shift+T");
    clerk.TypeHere("9");
    clerk.Key("F2");
    EXPECT_EQ(Subject(), "DELL'ORTO SILVIA");
    EXPECT_EQ(clerk.Focused(), "xdeCognome");
    EXPECT_TRUE(Tabs().isVisible());
}

TEST_F(RegistryWindow, TakesAwayWhatIsDeniedOnlyWhileItIsDenied)
{
    const std::tuple<TCfgDenyAction, QString, const char *> cases[] = {
        {deaDenyAnaEdit, "xdeCognome", "readOnly"},
        {deaDenyAnaEdit, "xdlPrf", "readOnly"},
        {deaDenyAnaInsert, "xacInsert", "enabled"},
        {deaDenyAnaDelete, "xacDelete", "enabled"},
        {deaDenySmartFilter, "acSmartFilter", "enabled"},
        {deaDenySmartFilter, "obFilterBack", "visible"},
        {deaDenyFind, "acFind", "enabled"},
        {deaDenyStatoCivile, "xdlStatoCivile", "visible"},
        {deaDenyVivente, "laVivo", "visible"},
        {deaDenyTitStudio, "xdlTsd", "visible"},
        {deaDenyProfessioni, "xdlPrf", "visible"},
        {deaDenyPrivacyCheck, "xdcPrivacy", "visible"},
        {deaDenyHideBarCodeSearch, "edBarCodeSearch", "visible"},
    };
    for (const auto &[action, name, property] : cases) {
        const auto state = [&, name = name, property = property] {
            return clerk.Find<QObject>("frAnaSubject/" + name).property(property).toBool();
        };
        Configure({}, {}, {action});
        OpenAll(afi_CAG_Personale);
        const bool allowed = state();
        NewFilter(afi_CAG_Alunni);
        EXPECT_NE(state(), allowed) << name;
        clerk.Trigger("acFilterBack");
        EXPECT_EQ(state(), allowed) << name;
        clerk.CloseForm();
    }
}

TEST_F(RegistryWindow, OnlyShowsBeneficiaries)
{
    OpenAll(afi_CAG_ben);
    EXPECT_EQ(Subject(), "MONTI ALDO");
    for (const char *action : {"xacInsert", "xacEdit", "xacDelete", "acCagcodeGet", "acCFCompute"})
        EXPECT_FALSE(clerk.IsEnabled(QString("frAnaSubject/") + action)) << action;
}

TEST_F(RegistryWindow, GathersTheSubjectFramesOwnCommands)
{
    OpenAll(afi_CAG_Alunni);
    QStringList names;
    for (const QAction *action : clerk.Find<QActionGroup>("frAnaSubject/alPlus").actions())
        names << action->objectName();
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("acSmartFilter", "acFilterBack", "acFind", "acFrameChange", "acOnIdle",
                                              "acCFCompute", "acCagcodeReset", "acCagcodeSet", "acCagcodeGet"));
    const QAction *idle = clerk.Find<QToolButton>("frAnaSubject/obIdle").defaultAction();
    EXPECT_EQ(idle->objectName(), "acOnIdle");
    EXPECT_FALSE(idle->isEnabled());
    EXPECT_FALSE(clerk.IsVisible("frAnaSubject/obIdle"));
}

TEST_F(RegistryWindow, TakesNoDetailsWithoutASubject)
{
    Configure({"TfrAnaTel"}, {});
    Sql("UPDATE TAna_Anagrafiche SET dDelete = 'NOW' WHERE iAnaId = :id", {{"id", person::adultLearner}});
    OpenAll(afi_CAG_Eda);
    EXPECT_FALSE(clerk.IsEnabled("frAnaTel/xacInsert"));

    clerk.Key("Ins");
    clerk.Type("xdeCognome", "PRIMO");
    clerk.Type("xdeNome", "PIO");
    clerk.Key("Ctrl+S");
    EXPECT_TRUE(clerk.IsEnabled("frAnaTel/xacInsert"));
}

TEST_F(RegistryWindow, IsIndependentOfAnother)
{
    OpenOn(afi_CAG_Tutori, person::mother);
    clerk.Type("xdeNome", "LAURETTA");
    OpenOn(afi_CAG_Alunni, person::son);
    clerk.Type("xdeNome", "MARCOLINO");
    clerk.Key("Ctrl+S");
    clerk.CloseForm();

    EXPECT_EQ(clerk.Text("paBaseFilter"), "GENITORI / TUTORI   ");
    clerk.Expect("modifiche non salvate").Press("Sì");
    clerk.CloseForm();
    EXPECT_THAT(StoredRows("SELECT sAnaNome FROM TAna_Anagrafiche WHERE iAnaId IN (:son, :mother) ORDER BY iAnaId",
                           {{"son", person::son}, {"mother", person::mother}}),
                ElementsAre("MARCOLINO", "LAURETTA"));
}
