#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include "host/main_window.h"

#include <QTableView>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The search statement is the host's, so these tests work in the real main window.
class Schools : public DatabaseTest
{
protected:
    Schools() { window.show(); }

    void InSearch(const std::function<void()> &steps)
    {
        clerk.Expect("Ricerca scuole").Then([&] {
            steps();
            clerk.Click("buCancel");
        });
        clerk.Open("Scuole");
    }

    void InDialog(const std::function<void()> &steps)
    {
        clerk.Expect("Scuole").Then([&] {
            steps();
            clerk.Click("buOk");
        });
        clerk.Click("buEditTab");
    }

    /// A primary school in Imola, of a kind that the example lacks.
    void TypeNewSchool(const QString &code)
    {
        clerk.Key("Ins");
        for (const QString &text : QStringList{code, "parit", "grado u", "istituto c", "scuola p", "Nuova", "", ""}) {
            clerk.TypeHere(text);
            clerk.Key("Tab");
        }
        clerk.TypeHere("imola");
    }

    QVariant CombinationOf(const QString &code)
    {
        return Stored("SELECT iScuTypOrdGraId FROM TOtgScu JOIN TScu_Scuole USING (iScuId) WHERE sScuMecCod = :code",
                      {{"code", code}});
    }

    MainWindow window;
    Clerk clerk{window};
};

TEST_F(Schools, AreSearchedByProvinceStartingFromTheInstitutes)
{
    InSearch([&] {
        EXPECT_EQ(clerk.Text("cbProvince"), "BOLOGNA");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("LICEO AURORA|BOSS00101A|BOLOGNA", HasText("BELVEDERE")));

        clerk.Key("Shift+Tab");
        EXPECT_EQ(clerk.Focused(), "cbProvince");

        clerk.Click("ckScuoleAttive");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(HasText("AURORA"), HasText("BELVEDERE"), HasText("MULINO")));
        const QAbstractItemModel &rows = *clerk.Find<QTableView>("grSearch").model();
        EXPECT_NE(rows.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0x808080));
        EXPECT_EQ(rows.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0x808080));

        clerk.Choose("cbProvince", "MODENA");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre(HasText("ACACIE")));
    });
}

TEST_F(Schools, CanBeSearchedWhenTheMainSiteHasNoPlace)
{
    Sql("UPDATE TSed_Sedi SET iComCapId = NULL");
    clerk.Expect("La provincia della sede principale non è nota");
    InSearch([&] {
        EXPECT_EQ(clerk.Text("cbProvince"), "");
        InDialog([&] {
            EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre());
            TypeNewSchool("boee1");
            clerk.Key("Ctrl+S");
        });
        clerk.Choose("cbProvince", "BOLOGNA");
        EXPECT_THAT(clerk.Rows("grSearch"), testing::Contains("Nuova|BOEE1|IMOLA"));
    });
}

TEST_F(Schools, ShareOneRowForTheSameClassifications)
{
    const int combinations = Count("TScuTypOrdGra");
    InSearch([&] {
        InDialog([&] {
            for (const char *code : {"boee1", "boee2"}) {
                TypeNewSchool(code);
                clerk.Key("Ctrl+S");
            }
            EXPECT_THAT(clerk.Rows("grFrame"),
                        UnorderedElementsAre("BOSS00101A|SECONDARIA|LICEO AURORA|BOLOGNA (BO)",
                                             "BOEE1|PRIMARIA|Nuova|IMOLA (BO)", "BOEE2|PRIMARIA|Nuova|IMOLA (BO)"));
            EXPECT_EQ(CombinationOf("BOEE1"), CombinationOf("BOEE2"));
            EXPECT_NE(CombinationOf("BOEE1"), CombinationOf("BOSS00101A"));

            clerk.Pick("xdliScuTplgId", "statale");
            clerk.Pick("xdliScuGraId", "secondo");
            clerk.Pick("xdliScuTypId", "liceo");
            clerk.Pick("xdliScuOrdId", "scuola s");
            clerk.Expect("CAP Comune").Then([&] {
                clerk.Choose("cbSearchField", "CAP");
                clerk.Type("edSearch", "40033");
                clerk.Key("Return");
            });
            clerk.Focus("xdliComCapId");
            clerk.Key("F8");
            EXPECT_EQ(clerk.Text("xdesCapValue"), "40033");
            clerk.Key("Ctrl+S");
            EXPECT_EQ(CombinationOf("BOEE2"), CombinationOf("BOSS00101A"));

            clerk.Select("grFrame", "BOEE1");
            clerk.Expect("Confermi la cancellazione").Press("Sì");
            clerk.Trigger("xacDelete");
        });
        EXPECT_THAT(clerk.Rows("grSearch"),
                    ElementsAre(HasText("AURORA"), "Nuova|BOEE2|CASALECCHIO DI RENO", HasText("BELVEDERE")));
    });
    EXPECT_EQ(Count("TScuTypOrdGra"), combinations + 1);
}

TEST_F(Schools, TakeADuplicateCodeOnlyIfTheClerkInsists)
{
    const QString withThatCode = "TScu_Scuole WHERE sScuMecCod = 'MOSS00401E'";
    InSearch([&] {
        InDialog([&] {
            clerk.Type("xdesScuMecCod", "moss00401e");
            clerk.Expect("Esiste un' altra scuola").Press("No");
            clerk.Expect("Operazione annullata dall'utente.");
            clerk.Key("Ctrl+S");
            EXPECT_EQ(Count(withThatCode), 1);

            clerk.Expect("Esiste un' altra scuola").Press("Sì");
            clerk.Key("Ctrl+S");
            EXPECT_EQ(Count(withThatCode), 2);
        });
    });
}

TEST_F(Schools, NeedACodeTheClassificationsAndAPlace)
{
    InSearch([&] {
        InDialog([&] {
            for (const char *edit : {"xdesScuMecCod", "xdliScuTplgId", "xdliScuOrdId", "xdliComCapId"}) {
                clerk.Type(edit, "");
                clerk.Expect("Campo obbligatorio");
                clerk.Key("Ctrl+S");
                EXPECT_EQ(clerk.Focused(), edit);
                clerk.Trigger("xacCancel");
            }
        });
    });
}
