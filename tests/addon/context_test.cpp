#include "addon/context/context_values.h"
#include "addon/reports/report_selectors.h"
#include "addon/staff/staff_search.h"
#include "database/example_school.h"
#include "platform/data/report_data_set.h"
#include "tests/support/window_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Context = WindowTest;

TEST_F(Context, ValuesReadAsTheClerkKnowsThem)
{
    EXPECT_EQ(GetZyuParamValue("zyup_dwgid"), "LICEO AURORA");
    EXPECT_EQ(GetZyuParamValue(ZYUP_DwgAnfId), QDate::currentDate().year());
    for (const QVariant &gone : {QVariant(""), QVariant(-5)}) {
        xgvmGlobalVar.SetValues(ZYUP_AnsId, gone);
        EXPECT_TRUE(GetZyuParamValue(ZYUP_AnsId).isNull());
    }
    xgvmGlobalVar.SetValues("Altro", 1);
    EXPECT_THAT([] { GetZyuParamValue("Altro"); }, Raises("Parametro Altro non definito in ZyUParams"));
}

TEST_F(Context, AnInstituteHasItsAggregateOrRaises)
{
    EXPECT_EQ(AggregateiDwgId(example::institute::middleSchool), example::institute::aggregate);
    EXPECT_EQ(AggregateiDwgId(example::institute::aggregate), example::institute::aggregate);
    EXPECT_THAT([] { AggregateiDwgId(-1); }, Raises("aggregato"));
}

TEST_F(Context, ReportSelectorsReopenTheSelectionForTheClerksChoice)
{
    const auto form = CreateFormByName<TfmZyuSelRptASDwg>("TfmZyuSelRptASDwg", &window);
    form->xqcMultiSelect->SetCommandText(R"(
        SELECT iClsId, sClsDesc FROM VCls_Classi JOIN TAns_AnniScolast ON dAnsZyrosInizio = dStart_Cls
        WHERE iAnsId = :iAnsId AND iDwgId = :iDwgId)");
    form->xqcMultiSelect->Params = {{"iAnsId", xgvmGlobalVar.GetValues(ZYUP_AnsId)},
                                    {"iDwgId", example::institute::lyceum}};
    clerk.Expect("Selezione").Then([&] {
        EXPECT_EQ(clerk.Rows("clMultiSelect").size(), 10);
        EXPECT_THAT(clerk.Rows("cbIstituti"), ElementsAre("LICEO AURORA", "MEDIA BELVEDERE"));
        clerk.Choose("cbAnniScolastici", clerk.Rows("cbAnniScolastici").first());
        EXPECT_EQ(clerk.Rows("clMultiSelect").size(), 7);
        clerk.Choose("cbAnniScolastici", clerk.Rows("cbAnniScolastici")[1]);
        clerk.Choose("cbIstituti", "MEDIA BELVEDERE");
        clerk.Trigger("acSelectAll");
        clerk.Click("OK");
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->Selection().size(), 3U);
}

TEST_F(Context, ReportSelectorsKeepTheYearOnTheRightAndComeBeforeTheList)
{
    const auto form = CreateFormByName<TfmZyuSelRptASDwg>("TfmZyuSelRptASDwg", &window);
    form->xqcMultiSelect->SetCommandText(R"(
        SELECT iClsId, sClsDesc FROM VCls_Classi JOIN TAns_AnniScolast ON dAnsZyrosInizio = dStart_Cls
        WHERE iAnsId = :iAnsId AND iDwgId = :iDwgId)");
    form->xqcMultiSelect->Params = {{"iAnsId", 0}, {"iDwgId", 0}};
    clerk.Expect("Selezione").Then([&] {
        const QWidget &panel = clerk.Find("paAnnoScolastico");
        const QWidget &institutes = clerk.Find("cbIstituti");
        const QWidget &years = clerk.Find("cbAnniScolastici");
        const int narrow = institutes.width();
        clerk.Front().resize(clerk.Front().width() + 200, clerk.Front().height());
        clerk.Settle();
        EXPECT_EQ(institutes.width(), narrow + 200);
        EXPECT_EQ(years.geometry().right(), panel.contentsRect().right());

        clerk.Focus("cbIstituti");
        clerk.Key("Tab");
        EXPECT_EQ(clerk.Focused(), "cbAnniScolastici");
        clerk.Key("Tab");
        EXPECT_EQ(clerk.Focused(), "clMultiSelect");
        clerk.Click("Annulla");
    });
    form->ShowModal();
}

TEST_F(Context, TheValuesReportedFollowTheirTable)
{
    const QObject &reports = addOn.CreateDataModule("TdmZyuRptCA");
    TZyDataSet &tables = ReportDataSet::Find(reports, "frdTabelleCA");
    TZyDataSet &values = ReportDataSet::Find(reports, "frdValTabCA");
    tables.Open();
    for (int row = 0; row < 2; ++row, tables.Next()) {
        EXPECT_EQ(values.Value("iXTvlId"), Stored("SELECT MIN(iXTvlId) FROM TXTvl_ValoriTab WHERE iXTabId = :id",
                                                  {{"id", tables.Value("iXTabId")}}));
    }
    EXPECT_EQ(tables.Position(), 1);
}

TEST_F(Context, TheStaffSearchHidesWhoHasLeftUnlessHeIsTheOneSought)
{
    const auto search = [&](int startKey, const QString &startText, const std::function<void()> &look) {
        const auto form = CreateFormByName<TfmZySearch>("TfmZyuSearchPersonale", &window);
        form->SetCommandText(R"(SELECT iAnaId, sAnaCognome, iStabPerID FROM TAnaPer_Personale
                                JOIN TAnaCag USING (iAnaCagId) JOIN TAna_Anagrafiche USING (iAnaId))");
        form->StartKey = startKey;
        form->StartText = startText;
        clerk.Expect("Ricerca").Then([&] {
            look();
            clerk.Click("Annulla");
        });
        form->ShowModal();
    };
    const auto activeOnly = [&] { return clerk.Find<QCheckBox>("ckPersonaleAttivo").isChecked(); };
    search(-1, {}, [&] {
        EXPECT_THAT(clerk.Rows("grSearch"), Not(Contains("ORLANDO")));
        clerk.Click("Personale attivo");
        EXPECT_THAT(clerk.Rows("grSearch"), Contains("ORLANDO"));
    });

    struct Start
    {
        int key;
        QString text;
        bool activeOnly;
        QString current;
    };
    const Start starts[] = {
        {example::person::retiredTeacher, {}, false, "ORLANDO"},
        {-1, "ORL", false, "ORLANDO"},
        {example::person::retiredTeacher, "BE", true, "BELLINI"}, // the typed text replaces the choice
        {example::person::teacherWithoutClasses, {}, true, "DELL'ORTO"},
    };
    for (const Start &start : starts) {
        search(start.key, start.text, [&] {
            EXPECT_EQ(activeOnly(), start.activeOnly) << qPrintable(start.text);
            EXPECT_EQ(clerk.CurrentRow("grSearch"), start.current);
        });
    }
}
