#include "tests/sessions/sessions_test.h"

using namespace example;

class YearSessions : public SessionsTest
{
protected:
    /// Opens the window on the year's second session, which has no classes yet.
    void OpenSecondSession(int type, bool showFlags)
    {
        Sql("UPDATE TAnsSesDwg SET iSfiId = :type WHERE iAnsSesDwgId = :id", {{"type", type}, {"id", session::final}});
        dmQrsActivations->ShowClsSesData = showFlags;
        clerk.Open("Anno - Sessioni - Classi");
        clerk.Select("frqrsAnsSesDwg/grFrame", "SECONDO");
    }

    /// For each class of that session that is valid for the school year: its name, the flags that are on, its band.
    QStringList Recorded()
    {
        QStringList flagsOn;
        for (const char *flag : {"Vot", "Vtp", "Tas", "Ass", "Aiu", "Not", "Deb", "Esi", "Cre", "Gdz", "Comp"})
            flagsOn << QString("IIF(iClsSes%1 = 1, CAST('%1 ' AS VARCHAR(5)), '')").arg(flag);
        return StoredRows(QString(R"(
            SELECT sAcsSDesc || sSezSDesc, TRIM(%1), iTbnId
            FROM TClsSes JOIN VCls_Classi USING (iClsId)
            WHERE iAnsSesDwgId = :id AND dStart = dStart_Cls AND dEnd = dEnd_Cls
            ORDER BY iClsOrdine)")
                              .arg(flagsOn.join(" || ")),
                          {{"id", session::final}});
    }

    void Tick(const QString &className)
    {
        clerk.Select("clClsSes", className);
        clerk.Key("Space");
    }

    void RunWizard(std::function<void()> steps)
    {
        clerk.Expect("Seleziona le classi da associare").Then(std::move(steps));
        clerk.Trigger("aAddCls");
    }

    void Finish(const QString &answer = "Sì")
    {
        clerk.Expect("Confermi l'associazione della/e classe/i selezionate?").Press(answer);
        clerk.Click("buOk");
    }
};

TEST_F(YearSessions, AreAddedOrderedChangedAndDeletedInTheSelectedYear)
{
    const int nextYearId = xgvmGlobalVar.AsInteger(ZYUP_AnsId) + 1;
    const auto stored = [&] {
        return StoredRows(R"(
            SELECT iAnsSesDwgOrdine, sSesDesc, lAnsSesDwgPagella, (SELECT iAnsId - held.iAnsId FROM TAnsFreDwg
                                                                   WHERE iAnsFreDwgId = held.iAnsFreDwgId)
            FROM TAnsSesDwg held JOIN TSes_Sessione USING (iSesId)
            WHERE iAnsId = :year AND iDwgId = :institute ORDER BY 1)",
                          {{"year", nextYearId}, {"institute", institute::lyceum}});
    };
    clerk.Open("Anno - Sessioni - Classi");
    clerk.Choose("cbAnniScolastici", Year(+1));
    Add("frqrsAnsSesDwg", {{"xdliSessione", "SECONDO"}, {"xdliAnsFreDwgId", "RECUPERO ESTIVO"}});
    EXPECT_THAT(stored(), ElementsAre("1|PRIMO QUADRIMESTRE|1|", "2|SECONDO QUADRIMESTRE|1|0"));

    Add("frqrsClsSes", {{"xdliClassi", "1A"}});
    EXPECT_EQ(
        Count("TClsSes JOIN TCls_Classi USING (iClsId, dStart, dEnd) WHERE iClsId = :id", {{"id", nextYear::class1A}}),
        1);

    clerk.Trigger("frqrsAnsSesDwg/xacMoveUp");
    clerk.Key("F2");
    clerk.Click("xdclAnsSesDwgPagella");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(stored(), ElementsAre("1|SECONDO QUADRIMESTRE|0|0", "2|PRIMO QUADRIMESTRE|1|"));

    Delete("frqrsClsSes", "1A");
    Delete("frqrsAnsSesDwg", "SECONDO");
    EXPECT_THAT(stored(), ElementsAre("1|PRIMO QUADRIMESTRE|1|"));
}

TEST_F(YearSessions, TakeNoClassesWhereThereIsNone)
{
    clerk.Open("Anno - Sessioni - Classi");
    clerk.Choose("cbAnniScolastici", Year(+2));
    EXPECT_THAT(clerk.Rows("frqrsAnsSesDwg/grFrame"), IsEmpty());
    EXPECT_THAT(clerk.Rows("frqrsClsSes/grFrame"), IsEmpty());
    EXPECT_FALSE(clerk.IsEnabled("frqrsClsSes/xacInsert"));
    EXPECT_FALSE(clerk.IsEnabled("aAddCls"));
}

TEST_F(YearSessions, TakeNoClassTwiceAndLeaveMarksWithTheirClass)
{
    const auto stored = [&] { return StoredRows("SELECT iClsSesId, iClsId FROM TClsSes ORDER BY 1"); };
    const QStringList before = stored();
    dmQrsActivations->ShowClsSesData = true;
    clerk.Open("Anno - Sessioni - Classi");
    clerk.Expect("La classe è già associata a questa sessione.");
    Add("frqrsClsSes", {{"xdliClassi", "4A"}});
    clerk.Key("Esc");

    for (const auto &[row, other, refusal] :
         {std::tuple("2A", "4A", "è già associata"), {"3A", "1C", "ha dei voti o delle tassonomie"}}) {
        clerk.Select("frqrsClsSes/grFrame", row);
        clerk.Key("F2");
        clerk.Type("xdliClassi", other);
        clerk.Expect(refusal);
        clerk.Key("Ctrl+S, Esc");
    }

    clerk.Key("F2");
    clerk.Click("Note");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(StoredRows("SELECT iClsId FROM TClsSes WHERE iClsSesNot = 1"),
                ElementsAre(QString::number(thisYear::class3A)));
    EXPECT_EQ(stored(), before);
}

TEST_F(YearSessions, ProposeFlagsByTypeAndCourseYearAlsoWhenTheyAreHidden)
{
    for (const auto &[type, className] : {std::pair(2, "2A"), {2, "3A"}, {3, "4A"}, {1, "5A"}}) {
        OpenSecondSession(type, false);
        Add("frqrsClsSes", {{"xdliClassi", className}});
        clerk.CloseForm();
    }
    EXPECT_THAT(Recorded(),
                ElementsAre("2A|Vot Ass Esi|", "3A|Vot Ass Esi Cre|1", "4A|Vot Ass Esi Cre|2", "5A|Vot Ass|"));
}

TEST_F(YearSessions, LetTheFlagsBeChangedButWantABandWithCredits)
{
    OpenSecondSession(1, true);
    Add("frqrsClsSes", {{"xdliClassi", "3A"}});
    clerk.Key("F2");
    EXPECT_FALSE(clerk.IsEnabled("aAddCls"));
    EXPECT_FALSE(clerk.IsVisible("xdliTbnId"));
    for (const char *flag : {"Voti", "Note", "Crediti"})
        clerk.Click(flag);
    clerk.Pick("xdliClassi", "4"); // proposes nothing to a row that is stored already
    clerk.Expect("Campo Obbligatorio");
    clerk.Key("Ctrl+S");
    clerk.TypeHere("quarto");
    clerk.Key("Ctrl+S");

    EXPECT_THAT(Recorded(), ElementsAre("4A|Ass Not Cre|2"));
}

TEST_F(YearSessions, TakeTheMissingClassesThroughTheWizard)
{
    OpenSecondSession(3, true);
    Add("frqrsClsSes", {{"xdliClassi", "1A"}});
    RunWizard([&] {
        EXPECT_EQ(clerk.Rows("clClsSes").size(), 9);
        EXPECT_EQ(clerk.Rows("clClsSes").first(), "2A SCIENTIFICO");
        EXPECT_FALSE(clerk.IsEnabled("buNext"));
        clerk.Key("Ctrl+A");
        EXPECT_TRUE(clerk.IsEnabled("buOk"));
        clerk.Trigger("tbSelectDelMatCls");
        EXPECT_FALSE(clerk.IsEnabled("buOk"));

        Tick("3A");
        Tick("3B");
        clerk.Click("buNext");
        clerk.Click("ckVtp");
        clerk.Click("ckCre");
        clerk.Choose("cbTbn", "TERZO ANNO");
        Finish("No");
        EXPECT_EQ(Recorded().size(), 1);
        Finish();
    });

    EXPECT_THAT(Recorded(), ElementsAre("1A|Vot Ass Esi|", "3A|Vot Ass Not Cre Gdz|1", "3B|Vot Ass Not Cre Gdz|1"));
    EXPECT_EQ(clerk.Rows("frqrsClsSes/grFrame").size(), 3);
}

TEST_F(YearSessions, WithHiddenFlagsHaveAOnePageWizardWhoseRowsCanBeEdited)
{
    OpenSecondSession(2, false);
    RunWizard([&] {
        EXPECT_FALSE(clerk.IsVisible("buNext"));
        Tick("5A");
        Finish();
    });

    // The row has credits and no band, which this clerk has no way to give.
    clerk.Key("F2");
    EXPECT_FALSE(clerk.IsVisible("paDati"));
    clerk.Type("xdliClassi", "4A");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(Recorded(), ElementsAre("4A|Vot Vtp Ass Not Deb Esi Cre Gdz|"));
}

TEST_F(YearSessions, GetNoClassTwiceWhenTheWizardIsConfirmedAgainAfterAnError)
{
    OpenSecondSession(1, false);
    RunWizard([&] {
        Tick("1A");
        Tick("2C");
        Sql("DELETE FROM TCls_Classi WHERE iClsId = :id", {{"id", thisYear::class2C}});
        clerk.Expect("non esiste più");
        Finish();
        Tick("2C");
        Finish();
    });
    EXPECT_THAT(Recorded(), ElementsAre("1A|Vot Vtp Ass Not Gdz|"));
}
