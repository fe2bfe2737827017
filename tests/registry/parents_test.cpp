#include "tests/registry/details_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace example::person;

class Parents : public DetailsTest
{
protected:
    void ShowParentsOf(int pupil) { ShowDetail(afi_CAG_Alunni, pupil, "frAnaGpt"); }

    QStringList LinksOf(int pupil)
    {
        return StoredRows(R"(
            SELECT sAnaCognome, sAnaNome, iGptId, iPtaId, iTutId
            FROM TAnaGpt link JOIN TAna_Anagrafiche parent ON parent.iAnaId = link.iAnaId_P
            JOIN TAnaPta USING (iAnaGptId) JOIN TAnaTut USING (iAnaGptId)
            WHERE link.iAnaId = :iAnaId
            ORDER BY iAnaGptId)",
                          {{"iAnaId", pupil}});
    }

    QStringList Personal(const QString &condition)
    {
        return StoredRows("SELECT sAnaCognomeNomeIdx, iSexId, iVomId, lAnaConsPrivacy, sAnaPwPert "
                          "FROM TAna_Anagrafiche WHERE " +
                          condition);
    }

    void ChooseParent(const QString &row)
    {
        clerk.Expect("Ricerca di un soggetto anagrafico").Then([this, row] {
            clerk.Select("grSearch", row);
            clerk.Key("Return");
        });
        clerk.Key("F8");
    }

    const QString theMother = QString("iAnaId = %1").arg(mother);
};

TEST_F(Parents, AFamilyIsEnrolledWithOneMother)
{
    const QStringList newMother{"d'angelo", "ioana", "01021980", "madre"};
    Sql("UPDATE TAna_Anagrafiche SET sAnaPwPert = 'SEGRETO', lAnaConsPrivacy = 1 WHERE iAnaId = :id",
        {{"id", bornAbroad}});
    const QStringList fatherBefore = Personal(QString("iAnaId = %1").arg(father));

    ShowParentsOf(bornAbroad);
    Enter(newMother);
    clerk.Key("Ctrl+S, Ins");
    ChooseParent("ROSSI|ANDREA|08/10/1975");
    clerk.Type("xdlTutore", "no");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(LinksOf(bornAbroad), ElementsAre("D'ANGELO|IOANA|2|1|1", "ROSSI|ANDREA|22|1|2"));
    EXPECT_EQ(Personal(QString("iAnaId = %1").arg(father)), fatherBefore);

    GoTo(withoutFiscalCode);
    Enter(newMother);
    clerk.Expect("Si tratta dello stesso soggetto").Press("Sì");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(LinksOf(withoutFiscalCode), ElementsAre("D'ANGELO|IOANA|2|1|1"));
    EXPECT_THAT(Personal("sAnaCognome = 'D''ANGELO' AND sAnaNome = 'IOANA'"), ElementsAre("DANGELO IOANA|3|1|0|"));
    EXPECT_THAT(StoredRows("SELECT iCagId FROM TAnaCag WHERE iAnaId = (SELECT MAX(iAnaId) FROM TAna_Anagrafiche)"),
                ElementsAre("2"));

    DeleteRow();
    EXPECT_THAT(LinksOf(withoutFiscalCode), IsEmpty());
    EXPECT_EQ(LinksOf(bornAbroad).size(), 2);
}

TEST_F(Parents, ANamesakeBecomesASubjectOfHerOwnAndAStrangerJoinsTheParents)
{
    ShowParentsOf(bornAbroad);
    clerk.Key("Ins");
    clerk.Paste("bian\u200Bchi\u034F\u3164\uFEFF"); // with what a copy from elsewhere brings along, unseen
    for (const char *text : {"laura", "20051978"}) {
        clerk.Key("Tab");
        clerk.TypeHere(text);
    }
    clerk.Key("Tab");
    clerk.Expect("Si tratta dello stesso soggetto").Press("No");
    clerk.Expect("Si tratta dello stesso soggetto").Press("No");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE sAnaCognome = 'BIANCHI' AND dAnaNascita = '1978-05-20'"), 2);

    Enter({"sala", "renata", "03091958"});
    clerk.Expect("Si tratta dello stesso soggetto").Press("Sì");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(Count("TAnaCag WHERE iCagId = 2 AND iAnaId = :id", {{"id", otherSubject}}), 1);
}

TEST_F(Parents, NobodyIsLinkedTwiceNorToHimself)
{
    ShowParentsOf(son);
    const QStringList links = LinksOf(son);
    const auto refused = [&](const QString &refusal) {
        clerk.Expect(refusal);
        clerk.Key("Ctrl+S");
        clerk.Key("Esc");
    };
    for (const char *begin : {"Ins", "F2"}) {
        clerk.Select("grFrame", "ANDREA");
        clerk.Key(begin);
        ChooseParent("BIANCHI|LAURA|20/05/1978");
        refused("è già collegato al soggetto");
    }
    Enter({"rossi", "marco", clerk.Text("xdeDataNascita")});
    clerk.Expect("Si tratta dello stesso soggetto").Press("Sì");
    refused("di sé stesso");
    EXPECT_EQ(LinksOf(son), links);
}

TEST_F(Parents, OneStoredWithAnInvisibleCharacterIsNotTakenForChangedAndIsRewrittenClean)
{
    Sql("UPDATE TAna_Anagrafiche SET sAnaCognome = :surname WHERE " + theMother, {{"surname", "BIANCHI\u034F"}});
    ShowParentsOf(son);
    clerk.Select("grFrame", "BIANCHI");
    clerk.Type("xdlPatriaPotesta", "no");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(LinksOf(son).first(), "BIANCHI|LAURA|2|2|1");
}

TEST_F(Parents, SavingALinkRewritesOnlyWhatTheClerkChanged)
{
    Sql("UPDATE TAna_Anagrafiche SET lAnaConsPrivacy = 0 WHERE " + theMother);
    ShowParentsOf(son);
    clerk.Select("grFrame", "BIANCHI");
    // Meanwhile, at another desk.
    Sql("UPDATE TAna_Anagrafiche SET lAnaConsPrivacy = 1 WHERE " + theMother);

    clerk.Type("xdlVivente", "non");
    clerk.Type("xdlPatriaPotesta", "no");
    clerk.Expect("è stato modificato");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(Personal(theMother), ElementsAre("BIANCHI LAURA|2|1|1|PAPAVERO"));
    clerk.Key("F5");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(Personal(theMother), ElementsAre("BIANCHI LAURA|2|2|1|PAPAVERO"));

    for (const auto &[answer, name] : {std::pair("No", "LAURA"), {"Sì", "LARA"}}) {
        clerk.Type("xdeTutoreNome", "lara");
        clerk.Expect("Si desidera aggiornarli").Press(answer);
        clerk.Key("Ctrl+S");
        EXPECT_EQ(LinksOf(son).first(), QString("BIANCHI|%1|2|2|1").arg(name));
    }

    GoTo(bornAbroad);
    clerk.Key("Ins");
    ChooseParent("BIANCHI|LARA|20/05/1978");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(Personal(theMother), ElementsAre("BIANCHI LARA|2|2|1|PAPAVERO"));
}

TEST_F(Parents, APupilWhoIsAParentTooIsListedAsHisLinkSavedHim)
{
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (1, :id, 2)", {{"id", alsoWithoutFiscalCode}});
    ShowParentsOf(son);
    clerk.Key("Ins");
    ChooseParent("ESPOSITO");
    clerk.Type("xdeTutoreNome", "gianni");
    clerk.Expect("Si desidera aggiornarli").Press("Sì");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(clerk.Text("xdeNome"), "MARCO");

    GoTo(alsoWithoutFiscalCode);
    EXPECT_EQ(clerk.Text("xdeNome"), "GIANNI");
    clerk.Type("xdeNome", "gian franco");
    clerk.Key("Ctrl+S");
    EXPECT_EQ(Stored("SELECT sAnaNome FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", alsoWithoutFiscalCode}}),
              "GIAN FRANCO");
}

TEST_F(Parents, NoLinkIsWrittenToOneWhoHasJustBeenDeleted)
{
    Sql("INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome) VALUES (7, 'FUGACE', 'ADA')");
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) VALUES (7, 7, 2)");
    ShowParentsOf(bornAbroad);
    clerk.Key("Ins");
    ChooseParent("FUGACE");
    Sql("DELETE FROM TAnaCag WHERE iAnaId = 7");
    Sql("DELETE FROM TAna_Anagrafiche WHERE iAnaId = 7");

    clerk.Expect("#QRE-W222\nSoggetto anagrafico non presente.\nID = 7");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(LinksOf(bornAbroad), IsEmpty());
}

TEST_F(Parents, TheClerkVisitsAParentsRecordAndComesBackToThePupil)
{
    Sql("DELETE FROM TAnaCag WHERE " + theMother);
    ShowParentsOf(daughter);
    clerk.Focus("xdeNome");
    EXPECT_FALSE(clerk.IsEnabled("acEditTutore"));
    clerk.Select("frAnaGpt/grFrame", "BIANCHI");
    clerk.Key("Ctrl+Shift+A");

    EXPECT_THAT(clerk.Rows("frAnaSubject/grFrame"), ElementsAre(HasText("BIANCHI|LAURA")));
    EXPECT_FALSE(clerk.IsEnabled("frAnaSubject/xacInsert"));
    clerk.Focus("frQreAnaFigliRO/grFrame");
    EXPECT_THAT(clerk.Rows("grFrame"), ElementsAre(HasText("ROSSI MARCO"), HasText("ROSSI GIULIA")));

    clerk.Trigger("acFilterBack");
    EXPECT_EQ(clerk.Text("xdeNome"), "GIULIA");
    EXPECT_TRUE(clerk.IsVisible("frAnaGpt"));
    EXPECT_EQ(clerk.Rows("frAnaGpt/grFrame").size(), 2);
}

TEST_F(Parents, TheGuardianColumnSaysYesNoOrNotStated)
{
    Sql("DELETE FROM TAnaTut WHERE iAnaGptId = (SELECT iAnaGptId FROM TAnaGpt WHERE iAnaId = :son AND iAnaId_P = :mother)",
        {{"son", son}, {"mother", mother}});
    ShowParentsOf(son);
    const auto guardians = [&] {
        QStringList column;
        for (const QString &row : clerk.Rows("grFrame"))
            column << row.section('|', 0, 0) + ' ' + row.section('|', 4, 4);
        return column;
    };
    EXPECT_THAT(guardians(), testing::UnorderedElementsAre("BIANCHI --", "ROSSI SI"));

    clerk.Select("grFrame", "ROSSI");
    clerk.Type("xdlTutore", "no");
    clerk.Key("Ctrl+S");
    EXPECT_THAT(guardians(), testing::UnorderedElementsAre("BIANCHI --", "ROSSI NO"));
}
