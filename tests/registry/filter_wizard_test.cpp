#include "tests/registry/registry_test.h"

#include <QStackedWidget>
#include <QTreeWidget>

using namespace example;
using testing::ElementsAre;
using testing::IsEmpty;

class FilterWizard : public RegistryTest
{
protected:
    QStringList Listed(const QString &field = "sAnaCognome")
    {
        QStringList values;
        for (const Record &row : Data().xqcAnaBase->Rows())
            values << DisplayText(row[field]);
        return values;
    }
    QString Page() { return clerk.Find<QStackedWidget>("pcSteps").currentWidget()->objectName(); }
    void SelectNode(const QString &text)
    {
        auto &tree = clerk.Find<QTreeWidget>("tvISeCla");
        tree.setCurrentItem(tree.findItems(text, Qt::MatchContains | Qt::MatchRecursive).value(0));
    }
    QString SchoolYear(int yearsAgo = 0)
    {
        return Stored("SELECT sAnsAnnoDesc FROM VAns_AnniScolast WHERE iAnsId = :id",
                      {{"id", xgvmGlobalVar.AsInteger(ZYUP_AnsId) - yearsAgo}})
            .toString();
    }
};

TEST_F(FilterWizard, ListsPupilsByYearInstituteSiteOrClass)
{
    const struct
    {
        int yearsAgo;
        QString node;
        int pupils;
        QString line;
        QString captionOfClass;
    } cases[] = {
        {0, "POLO", 279, "ISTITUTO=POLO SCOLASTICO VALLECHIARA"},
        {0, "MEDIA BELVEDERE", 75, "ISTITUTO=MEDIA BELVEDERE"},
        {0, "SUCCURSALE", 76, "SEDE=BOSS00102B - SUCCURSALE"},
        {0, "3A SCIENTIFICO", 26, "CLASSE=3A SCIENTIFICO", " - 3A SCIENTIFICO"},
        {1, "5A SCIENTIFICO", 25, "CLASSE=5A SCIENTIFICO", " - 5A SCIENTIFICO"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.node);
        OpenWith([&] {
            Begin(afi_CAG_Alunni, true);
            clerk.Choose("cbAS", SchoolYear(each.yearsAgo));
            SelectNode(each.node);
            Apply();
        });
        EXPECT_EQ(Listed().size(), each.pupils);
        EXPECT_THAT(Data().GetAnaFilter_Filtro().Descrizione.split('\n'),
                    ElementsAre("CATEGORIA=ALUNNI", "ANNO SCOLASTICO=" + SchoolYear(each.yearsAgo), each.line,
                                "ANNO DI NASCITA=TUTTI", "INSERIMENTO=non consentito"));
        EXPECT_EQ(clerk.Text("paBaseFilter"),
                  "ALUNNI" + each.captionOfClass + " - A.S. " + SchoolYear(each.yearsAgo) + "   ");
        EXPECT_EQ(clerk.CurrentRow("frAnaSubject/grFrame").count('|'), 7);
        EXPECT_FALSE(clerk.IsVisible("frAnaSubject/xacInsert"));
        clerk.CloseForm();
    }
}

TEST_F(FilterWizard, IsPassedWithEnterAloneAndProposesTheClerksInstitute)
{
    OpenWith([&] { clerk.Key("Return, Return, Return, Return, Down, Return, Return"); });
    EXPECT_EQ(Listed().size(), 204);
    EXPECT_TRUE(std::ranges::is_sorted(Listed("dAnaNascita"), {}, [](const QString &text) { return ToDate(text); }));
}

TEST_F(FilterWizard, ListsParentsByBirthYear)
{
    OpenWith([&] {
        Begin(afi_CAG_Tutori, true);
        clerk.Choose("cbBYop", "<=");
        clerk.Type("mdBY", "1975");
        Apply();
    });
    EXPECT_EQ(Listed().size(), Count("TAna_Anagrafiche JOIN TAnaCag USING (iAnaId) "
                                     "WHERE iCagId = 2 AND dAnaNascita < '1976-01-01'"));
    EXPECT_THAT(Listed(), testing::Contains("ROSSI"));
}

TEST_F(FilterWizard, ListsTheStaffOfTheYearAndOfTheGroup)
{
    const auto listed = [&](const std::function<void()> &fillIn) {
        OpenWith([&] {
            Begin(afi_CAG_Personale, true);
            clerk.Click("buNext");
            fillIn();
            Apply();
        });
        return Listed();
    };
    EXPECT_EQ(listed([] {}).size(), 11) << "one has no compensation row this year";
    EXPECT_THAT(listed([&] { clerk.Type("edCognome", "dell'o"); }), ElementsAre("DELL'ORTO"));
    EXPECT_THAT(listed([&] { clerk.Type("edCognome", " dell'orto "); }), ElementsAre("DELL'ORTO"));
    EXPECT_THAT(listed([&] { clerk.Type("edCognome", "') OR (:x = '"); }), IsEmpty());
    EXPECT_THAT(listed([&] { clerk.Type("edMatrTo", "'"); }), IsEmpty());
    EXPECT_THAT(listed([&] {
                    clerk.Type("edMatrFrom", "2");
                    clerk.Type("edMatrTo", "3");
                }),
                ElementsAre("CATTANEO", "DE LUCA"));

    Sql("UPDATE TAnaPer_Personale SET iDwgId = NULL WHERE iAnaCagId IN (SELECT iAnaCagId FROM TAnaCag WHERE iAnaId = :id)",
        {{"id", person::secretary}});
    EXPECT_THAT(listed([&] { clerk.Choose("cbDocAta", "ATA"); }), ElementsAre("RINALDI"));
}

TEST_F(FilterWizard, ForgetsWhatWasChosenInTheStepsThatAreRetraced)
{
    OpenWith([&] {
        Begin(afi_CAG_Alunni, true);
        SelectNode("1A SCIENTIFICO");
        clerk.Key("Ctrl+Right, Ctrl+Right, Ctrl+Left, Ctrl+Left, Ctrl+Left");
        EXPECT_EQ(clerk.Text("meDisplay"), "CATEGORIA=ALUNNI");
        clerk.Key("Ctrl+Left");
        Begin(afi_CAG_Alunni, false);
        Apply();
    });
    EXPECT_EQ(Listed().size(), 308) << "each once, also the one with two enrolments";
    const TAnaFilter filter = Data().GetAnaFilter_Filtro();
    EXPECT_EQ(filter.Descrizione, "CATEGORIA=ALUNNI\nINSERIMENTO=consentito");
    EXPECT_EQ(std::pair(filter.iASStart, filter.iClsId), std::pair(0, 0));
}

TEST_F(FilterWizard, NeedsASchoolYearToGoOn)
{
    xgvmGlobalVar.SetValues(ZYUP_AnsId, {});
    OpenWith([&] {
        Begin(afi_CAG_Alunni, true);
        clerk.Expect("Scegliere l'anno scolastico");
        clerk.Click("buNext");
        EXPECT_EQ(Page(), "tsTreeISC");
        clerk.Key("Esc");
    });
    EXPECT_THAT(workspace->Forms(), IsEmpty());
}

TEST_F(FilterWizard, ShowsOnlyTheStepsThatTheHostLeaves)
{
    const struct
    {
        TAnaFilterCAG only;
        TAnaFilterSpecifics options;
        QStringList pages;
    } cases[] = {
        {afi_CAG_Alunni, {}, {"tsC", "tsTreeISC", "tsA_other", "tsX", "tsZ"}},
        {afi_CAG_Eda, {afdlgNoSkipCAGChoose}, {"tsA", "tsC", "tsX", "tsZ"}},
        {afi_CAG_Personale, {afdlgSkipCnd, afdlgSkipANF, afdlgSkipOrder}, {"TsPer", "tsZ"}},
        {afi_CAG_Tutori, {afdlgInsYES}, {"tsC", "tsX", "tsZ"}},
        {afi_CAG_Tutori, {afdlgInsYES, afdlgInsNO, afdlgSkipOrder}, {"tsC", "tsA_other", "tsZ"}},
        {afi_CAG_Tutori, {afdlgSkipOther}, {"tsC", "tsX", "tsZ"}},
    };
    for (const auto &each : cases) {
        activations.CategorieAmmesse({each.only});
        activations.FilterDialogSpecificsDef(each.only, each.options);
        OpenWith([&] {
            QStringList forwards{Page()};
            for (; clerk.IsEnabled("buNext"); forwards << Page())
                clerk.Click("buNext");
            EXPECT_EQ(forwards, each.pages);

            for (qsizetype step = each.pages.size() - 1; step >= 0; --step) {
                clerk.Key("Ctrl+Left");
                EXPECT_EQ(Page(), each.pages[std::max<qsizetype>(step - 1, 0)]);
            }
            clerk.Click("Annulla");
        });
    }
}

TEST_F(FilterWizard, DoesNotShowWhenEveryStepIsSkipped)
{
    activations.CategorieAmmesse({afi_CAG_Personale});
    activations.FilterDialogSpecificsDef(afi_CAG_Personale,
                                         {afdlgInsYES, afdlgSkipCnd, afdlgOrder_Code, afdlgSkipOrder, afdlgSkipEnd});
    clerk.Open("Dati anagrafici");
    EXPECT_EQ(Listed().mid(7, 2), QStringList({"NERI", "DELL'ORTO"}));
}

TEST_F(FilterWizard, AppliesNothingWithoutACategory)
{
    activations.CategorieAmmesse({afi_CAG_None});
    OpenWith([&] {
        Apply();
        clerk.Click("Annulla");
    });
    EXPECT_THAT(workspace->Forms(), IsEmpty());
}
