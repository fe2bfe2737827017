#include "tests/registry/registry_test.h"
#include "tests/support/progress_watch.h"

#include <QFileDialog>
#include <QScopedValueRollback>
#include <QtTest/QTest>

using namespace example;
using testing::ElementsAre;
using testing::Not;

class SubjectTools : public RegistryTest
{
protected:
    /// What the diagnostic display says of the current row.
    QString RecordInfo()
    {
        QString shown;
        clerk.Expect("Value del record corrente").Then([&] {
            shown = clerk.Text("meOut");
            clerk.Expect("Query di xqcAnaBase").Press("Chiudi");
            clerk.Click("Chiudi");
        });
        QTest::mousePress(&clerk.Find("laCognome"), Qt::RightButton,
                          Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        return shown;
    }

    /// Chooses the birthplace's state in its search; the fiscal code that she computes next is announced as one that
    /// may not match the one shown.
    void BornIn(const QString &state)
    {
        clerk.Focus("xdcLocoNas");
        clerk.Expect("Luogo di nascita").Then([&] {
            clerk.Choose("cbStato", state);
            clerk.Click("buOk");
        });
        clerk.Key("F8");
        clerk.Expect("POTREBBE NON CORRISPONDERE");
    }
};

TEST_F(SubjectTools, TheFiscalCodeIsJudgedAsItIsTypedAndComputedOnRequest)
{
    OpenOn(afi_CAG_Tutori, person::mother);
    const QString right = clerk.Text("xdeCodFiscale");
    EXPECT_EQ(clerk.Text("laErrCodFisc"), "Corretto!!");
    clerk.Type("xdeCodFiscale", "");
    EXPECT_EQ(clerk.Text("laErrCodFisc"), "");
    clerk.Type("xdeCodFiscale", "bnclra");
    EXPECT_EQ(clerk.Text("laErrCodFisc"), "Errato!!");

    clerk.Expect("POTREBBE NON CORRISPONDERE");
    clerk.Key("F8");
    EXPECT_EQ(clerk.Text("xdeCodFiscale"), right);

    BornIn("ROMANIA");
    clerk.Click("buCFRecalc");
    EXPECT_THAT(clerk.Text("xdeCodFiscale"), HasText("BNCLRA78E60Z129"));
}

TEST_F(SubjectTools, TheCapitalSharpSCountsAsTheSmallOneInTheFiscalCode)
{
    OpenAll(afi_CAG_Tutori);
    clerk.Trigger("frAnaSubject/xacInsert");
    clerk.Type("xdeCognome", "GROẞ");
    clerk.Type("xdeNome", "HEIKE");
    clerk.Type("xdeDataNascita", "15/03/1970");
    clerk.Type("xdlSex", "F");
    BornIn("GERMANIA");
    clerk.Focus("xdeCodFiscale");
    clerk.Key("F8, Ctrl+S");
    EXPECT_EQ(Stored("SELECT sAnaCognome || ' ' || sAnaCodFiscale FROM TAna_Anagrafiche WHERE iAnaId = :id",
                     {{"id", Data().GetValueIAnaId()}}),
              "GROẞ GRSHKE70C55Z112Y");
}

TEST_F(SubjectTools, AnEmptyFiscalCodeIsNeitherRightNorWrong)
{
    Sql("UPDATE TAna_Anagrafiche SET sAnaCodFiscale = NULL");
    OpenAll(afi_CAG_Tutori);
    EXPECT_EQ(clerk.Text("laErrCodFisc"), "");
    clerk.Type("xdeNome", "ANNA");
    clerk.Trigger("xacPost");
    EXPECT_EQ(clerk.Text("laErrCodFisc"), "");
}

TEST_F(SubjectTools, MissingFiscalCodesAreComputedAndTheChangesExported)
{
    OpenOn(afi_CAG_Alunni, person::withoutFiscalCode);
    Sql("UPDATE TAna_Anagrafiche SET sAnaCodFiscale = 'MEANWHILE' WHERE iAnaId = :id",
        {{"id", person::alsoWithoutFiscalCode}});
    const ProgressWatch progress;
    clerk.Expect("CATEGORIA=ALUNNI").Press("Sì");
    clerk.Expect("Vuoi esportare").Press("Sì");
    clerk.Expect("Salva con nome").Then([&] {
        clerk.Type("fileNameEdit", folder.filePath("changes"));
        clerk.Key("Return");
    });
    clerk.Trigger("acCFCompute");

    // The one given meanwhile counts too: it was missing when the list was read.
    const QString what = "Calcolo dei codici fiscali non assegnati|";
    EXPECT_THAT(progress.seen, ElementsAre(what + "1 di 3", what + "2 di 3", what + "3 di 3"));
    EXPECT_EQ(ProgressWatch::Left(), 0);
    const QString code = clerk.Text("xdeCodFiscale");
    EXPECT_TRUE(code.startsWith("FOXVEA")) << code;
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE sAnaCodFiscale = 'MEANWHILE'"), 1);
    QFile file(folder.filePath("changes.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString line =
        QString("%1  %2  %3  %4 ").arg("FO", -25).arg("EVA", -25).arg(clerk.Text("xdeDataNascita")).arg(code, -20);
    EXPECT_THAT(
        QString(file.readAll()).split('\n'),
        ElementsAre("ELENCO DEI SOGGETTI INTERESSATI AL CALCOLO DEL CODICE FISCALE", "", line, HasText("ZANETTI"), ""));
}

TEST_F(SubjectTools, MissingFiscalCodesThatFailMidwayLeaveTheListAsStored)
{
    OpenOn(afi_CAG_Alunni, person::withoutFiscalCode);
    // The last of the three in the list's order.
    Sql(QString(R"(CREATE TRIGGER Fault FOR TAna_Anagrafiche BEFORE UPDATE AS BEGIN
                       IF (NEW.iAnaId = %1) THEN EXCEPTION EY_Contatore USING ('guasto');
                   END)")
            .arg(person::withoutBirthplace));
    clerk.Expect("CATEGORIA=ALUNNI").Press("Sì");
    QString shownWithTheError;
    clerk.Expect("guasto").Then([&] {
        shownWithTheError = window.findChild<QLineEdit *>("xdeCodFiscale")->text();
        clerk.Click("OK");
    });
    clerk.Trigger("acCFCompute");

    const QVariant stored =
        Stored("SELECT sAnaCodFiscale FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::withoutFiscalCode}});
    EXPECT_TRUE(stored.toString().startsWith("FOXVEA")) << stored.toString();
    EXPECT_EQ(shownWithTheError, stored);

    // The next save of a row that the job wrote is the clerk's own, not another user's.
    clerk.Type("xdeNome", "EVELINA");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(Stored("SELECT sAnaNome || ' ' || sAnaCodFiscale FROM TAna_Anagrafiche WHERE iAnaId = :id",
                     {{"id", person::withoutFiscalCode}}),
              "EVELINA " + stored.toString());
}

TEST_F(SubjectTools, AMissingFiscalCodeIsComputedFromTheBirthDateAsAColleagueHasJustChangedIt)
{
    OpenOn(afi_CAG_Alunni, person::withoutFiscalCode);
    {
        TZySQLConnection colleague(connection.Settings());
        const DatabaseUpkeep herSave(colleague);
        Execute(colleague, "UPDATE TAna_Anagrafiche SET dAnaNascita = '2011-02-03' WHERE iAnaId = :id",
                {{"id", person::withoutFiscalCode}});
    }
    clerk.Expect("CATEGORIA=ALUNNI").Press("Sì");
    clerk.Expect("Vuoi esportare").Press("No");
    clerk.Trigger("acCFCompute");

    const QString stored =
        Stored("SELECT sAnaCodFiscale FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::withoutFiscalCode}})
            .toString();
    EXPECT_EQ(stored.mid(6, 5), "11B43") << stored << ": born on 3 February 2011, a woman";
    EXPECT_EQ(clerk.Text("xdeCodFiscale"), stored);
}

TEST_F(SubjectTools, ABarCodeFindsItsPupil)
{
    OpenAll(afi_CAG_Alunni);
    const std::tuple<QString, QString, int> scans[] = {
        {"X01000021", "", person::son},
        {"X01000022999", "", person::daughter},
        {"0001000025", "", person::withApostrophe},
        {"X99999999", "non corretto", person::withApostrophe},
        {"D'AMICO", "non corretto", person::withApostrophe},
        {QString::number(person::mother), "non trovato", person::withApostrophe},
    };
    for (const auto &[text, complaint, subject] : scans) {
        if (!complaint.isEmpty())
            clerk.Expect(complaint);
        clerk.Type("edBarCodeSearch", text);
        clerk.Key("Return");
        EXPECT_EQ(Data().GetValueIAnaId(), subject) << text;
        EXPECT_EQ(clerk.Text("edBarCodeSearch"), "");
    }
}

TEST_F(SubjectTools, ThePasswordIsShownOnlyToWhoHasTheRight)
{
    OpenOn(afi_CAG_Alunni, person::son);
    EXPECT_FALSE(clerk.IsVisible("xdePerturba"));
    QTest::mouseDClick(&clerk.Find("laPerturba"), Qt::LeftButton);
    EXPECT_TRUE(clerk.IsVisible("xdePerturba"));
    EXPECT_THAT(RecordInfo(), HasText("SANAPWPERT = GIRASOLE"));
    clerk.CloseForm();

    TZySQLConnection ordinaryLogin({.database = connection.Settings().database, .user = "MARIA"});
    const QScopedValueRollback asMaria(qqoZyGlobConn, &ordinaryLogin);
    ordinaryLogin.Open();
    OpenOn(afi_CAG_Alunni, person::son);
    EXPECT_FALSE(clerk.IsVisible("laPerturba"));
    EXPECT_THAT(RecordInfo(), testing::AllOf(HasText("SANANOME = MARCO"), Not(HasText("GIRASOLE"))));
    clerk.CloseForm();
}
