#include "tests/registry/details_test.h"

#include "registry/search/extra_lookup.h"

#include <QTableView>

using testing::Contains;
using testing::ElementsAre;

class Tables : public DetailsTest
{
protected:
    Tables()
    {
        ShowDetail(afi_CAG_Alunni, example::person::bornAbroad, "frAnaAbt");
        clerk.Key("Ins");
    }

    void InPlaceSearch(std::function<void()> steps)
    {
        clerk.Focus("xdcCitta");
        clerk.Expect("Comune").Then(std::move(steps));
        clerk.Key("F8");
    }

    void InEditor(const QString &caption, std::function<void()> steps)
    {
        clerk.Expect(caption).Then(std::move(steps));
        clerk.Click("buEditTab");
    }

    QStringList StoredPlaces(const QString &name)
    {
        return StoredRows(R"(
            SELECT sStaLDesc, iProId, iRegId, sSrpcCodCata, (SELECT COUNT(*) FROM TComCap WHERE iSrpcId = p.iSrpcId)
            FROM TSrpc p JOIN TCom_Comuni USING (iComId) JOIN TSta_Stati USING (iStaId)
            WHERE sComDesc = :name)",
                          {{"name", name}});
    }
};

TEST_F(Tables, ThePlaceSearchNarrowsAllMunicipalitiesAndShowsTheAbolishedInItalics)
{
    InPlaceSearch([&] {
        const QAbstractItemModel &list = *clerk.Find<QTableView>("grSearch").model();
        const auto italic = [&] { return list.index(0, 0).data(Qt::FontRole).value<QFont>().italic(); };
        EXPECT_EQ(clerk.Text("cbStato"), "ITALIA");
        EXPECT_EQ(list.rowCount(), 9841);

        clerk.TypeHere("imola");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("IMOLA|BO"));
        EXPECT_FALSE(italic());
        clerk.Type("edSearch", "crespellano");
        EXPECT_TRUE(italic());
        clerk.Type("edSearch", " imola ");
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("IMOLA|BO"));
        clerk.Type("edSearch", "crespellano");

        clerk.Choose("cbStato", "ROMANIA");
        EXPECT_FALSE(clerk.IsEnabled("buOk"));
        clerk.Choose("cbStato", "ITALIA");
        clerk.Click("buOk");
    });
    EXPECT_EQ(clerk.Text("xdcCitta"), "CRESPELLANO (BO)");
}

TEST_F(Tables, APlaceAbroadIsAddedFromTheSearchThenChangedAndDeleted)
{
    InPlaceSearch([&] {
        clerk.Choose("cbStato", "ROMANIA");
        InEditor("Comuni esteri", [&] {
            for (const char *name : {"arad", "cluj"}) {
                clerk.Key("Ins");
                EXPECT_FALSE(clerk.IsEnabled("cbStato"));
                clerk.TypeHere(name);
                clerk.Key("Ctrl+S");
            }
            clerk.Click("buOk");
        });
        clerk.Key("Return");
    });
    EXPECT_EQ(clerk.Text("xdcCitta"), "CLUJ (EE)");
    EXPECT_THAT(StoredPlaces("CLUJ"), ElementsAre("ROMANIA|20000||Z129|1"));

    InPlaceSearch([&] {
        EXPECT_EQ(clerk.CurrentRow("grSearch"), "CLUJ|EE");
        InEditor("Comuni esteri", [&] {
            DeleteRow();
            clerk.Type("xedComune", "cluj-napoca");
            clerk.Key("Ctrl+S");
            clerk.Click("buOk");
        });
        clerk.Click("buCancel");
    });
    EXPECT_THAT(StoredPlaces("CLUJ-NAPOCA"), ElementsAre("ROMANIA|20000||Z129|1"));
    EXPECT_EQ(Count("TCom_Comuni WHERE sComDesc = 'ARAD'"), 0);
}

TEST_F(Tables, AMunicipalityIsAddedInAProvinceAddedOnTheWay)
{
    InPlaceSearch([&] {
        InEditor("Comuni esteri", [&] {
            EXPECT_EQ(clerk.Text("cbStato"), clerk.Rows("cbStato").first());
            clerk.Choose("cbStato", "ITALIA");
            EXPECT_EQ(clerk.Front().windowTitle(), "Comuni italiani");
            clerk.Trigger("xacInsert");
            clerk.TypeHere("borgo inventato");
            clerk.Focus("xelProv");
            clerk.Expect("Provincie").Then([&] {
                InEditor("Provincie", [&] {
                    clerk.Key("Ins");
                    clerk.TypeHere("zona nuova");
                    clerk.Key("Tab");
                    clerk.TypeHere("zn");
                    clerk.Key("Ctrl+S");
                    clerk.Click("buOk");
                });
                clerk.TypeHere("zona");
                clerk.Key("Return");
            });
            clerk.Key("F8");
            clerk.Expect("modifiche non salvate").Press("Sì");
            clerk.Click("buOk");
        });
        clerk.Key("Return");
    });
    EXPECT_EQ(clerk.Text("xdcCitta"), "BORGO INVENTATO (ZN)");
}

TEST_F(Tables, AMunicipalityWithoutAProvinceCanBeChosen)
{
    InPlaceSearch([&] {
        InEditor("Comuni esteri", [&] {
            clerk.Choose("cbStato", "ITALIA");
            clerk.Trigger("xacInsert");
            clerk.TypeHere("borgo inventato");
            clerk.Key("Ctrl+S");
            clerk.Click("buOk");
        });
        clerk.Key("Return");
    });
    EXPECT_EQ(clerk.Text("xdcCitta"), "BORGO INVENTATO");
}

TEST_F(Tables, ProfessionsAndStudyTitlesAreKeptTogetherWithTheirCategory)
{
    const struct
    {
        QString form, category, longEdit, table, select, stored;
    } editors[] = {
        {"TfmQrePrfManager", "LAVORO AUTONOMO", "xedPrfLong", "TPrf_Professioni",
         "SELECT sPrfSDesc, sPrfLDesc, iPrfLegId, iPrfLegPrfPeso FROM TPrfLegPrf JOIN TPrf_Professioni USING (iPrfId)",
         "LIUTAIO|%1|2|7"},
        {"TfmQreTstManager", "SCUOLA SUPERIORE", "xedTstLong", "TTsd_TitoloStudi",
         "SELECT sTsdSDesc, sTsdLDesc, iTsdLegId FROM TTsdLegTsd JOIN TTsd_TitoloStudi USING (iTsdId)", "LIUTAIO|%1|2"},
    };
    for (const auto &editor : editors) {
        const int before = Count(editor.table);
        clerk.Expect("Tabella").Then([&] {
            EXPECT_FALSE(clerk.IsEnabled("xacDelete")) << "the predefined rows are locked";
            clerk.Key("Ins");
            clerk.TypeHere(editor.category);
            clerk.Key("Tab");
            clerk.TypeHere("liutaio");
            clerk.Key("Tab");
            if (editor.form == "TfmQrePrfManager")
                clerk.Type("xdePrfPeso", "7");
            clerk.Key("Ctrl+S");
            EXPECT_THAT(StoredRows(editor.select), Contains(editor.stored.arg("LIUTAIO")));

            clerk.Type(editor.longEdit, "maestro liutaio");
            clerk.Expect("modifiche non salvate").Press("Annulla");
            clerk.Click("buOk");
            clerk.Focus(editor.longEdit);
            clerk.Key("Ctrl+S");
            EXPECT_THAT(StoredRows(editor.select), Contains(editor.stored.arg("MAESTRO LIUTAIO")));

            DeleteRow();
            clerk.Click("buOk");
        });
        CreateFormByName(editor.form, &window)->ShowModal();
        EXPECT_EQ(Count(editor.table), before);
    }
}

TEST_F(Tables, AOneOffSearchHasItsOwnOrderAndStartsOnItsText)
{
    TExtraLookup lookup{.Connection = &connection,
                        .CommandText = "SELECT iLocId, sLocSDesc FROM TLoc_Locazioni WHERE ##WHERE## order by iLocId",
                        .KeyField = "iLocId",
                        .SearchString = "rec"};
    clerk.Expect("Tipi").Press("Annulla");
    lookup.ExecLookup(&window, 1, "Tipi", {"", "Tipo"});
    EXPECT_EQ(lookup.GetSelectedRowField(1), "");

    clerk.Expect("Tipi").Then([&] {
        EXPECT_THAT(clerk.Rows("grSearch"), ElementsAre("DOMICILIO", "LAVORO", "RECAPITO", "RESIDENZA"));
        clerk.Key("Return");
    });
    lookup.ExecLookup(&window, 1, "Tipi", {"", "Tipo"});
    EXPECT_EQ(lookup.SelectedKey, 3);
    EXPECT_EQ(lookup.GetSelectedRowField(1), "RECAPITO");
}
