#include "platform/forms/child_form.h"
#include "tests/office/jobs.h"
#include "tests/office/office_test.h"

using namespace example;

namespace {

/// Changes a date of this school year's and saves: the edit, the text.
const Job changingTheSchoolYear("ChangingTheSchoolYear", [](Desk &desk, const QStringList &arguments) {
    desk.clerk.Open("Anni scolastici");
    desk.clerk.Type(arguments[0], arguments[1]);
    desk.Save();
});

/// What two clerks change in one row: each a field of her own.
struct Change
{
    QString frame;
    QString edit;
    QString text;
    QString colleaguesEdit;
    QString colleaguesText;
    QString stored; ///< the SQL of what the row holds, for the subject :id
    QString before;
    QString after;
    int subject = person::neverEnrolled;
    QString category = pupils;
};

const auto addressSql = R"(
    SELECT abt.sAbtIndirizzo, srpc.sSrpcCodCata
    FROM TAnaAbt anaabt JOIN TAbt_Abitaz abt ON abt.iAbtId = anaabt.iAbtId
    JOIN TComCap comcap ON comcap.iComCapId = abt.iComCapId JOIN TSrpc srpc ON srpc.iSrpcId = comcap.iSrpcId
    WHERE anaabt.iAnaId = :id)";

const auto companionsSql = R"(
    SELECT tsd.sTsdSDesc, prf.sPrfSDesc
    FROM TAnaTsd anatsd JOIN TTsdLegTsd tlt ON tlt.iTsdLegTsdId = anatsd.iTsdLegTsdId
    JOIN TTsd_TitoloStudi tsd ON tsd.iTsdId = tlt.iTsdId
    JOIN TAnaPrf anaprf ON anaprf.iAnaId = anatsd.iAnaId JOIN TPrfLegPrf plp ON plp.iPrfLegPrfId = anaprf.iPrfLegPrfId
    JOIN TPrf_Professioni prf ON prf.iPrfId = plp.iPrfId
    WHERE anatsd.iAnaId = :id)";

/// A subject's additional fields, each a row of its own: the note and the means of transport.
const auto additionalSql = R"(
    SELECT val.iXDefId, COALESCE(val.sXValTesto, tvl.sXTvlDesc)
    FROM TXVal_ValoriCA val LEFT JOIN TXTvl_ValoriTab tvl ON tvl.iXTvlId = val.iXTvlId
    WHERE val.iAnaId = :id
    ORDER BY 1)";

const Change changes[] = {
    {"frAnaSubject", "xdeNome", "LUCA MARIA", "xdeCognome", "VERDI ROSSI",
     "SELECT sAnaCognome, sAnaNome FROM TAna_Anagrafiche WHERE iAnaId = :id", "VERDI ROSSI|LUCA",
     "VERDI ROSSI|LUCA MARIA"},
    {"frAnaAbt", "xdcCitta", "MODENA", "xdeIndi", "VIA NUOVA 2", addressSql, "VIA NUOVA 2|E289", "VIA NUOVA 2|F257"},
    {"frAnaGpt", "xdlVivente", "non", "xdlPatriaPotesta", "no", R"(
        SELECT parent.iVomId, pta.iPtaId
        FROM TAnaGpt gpt JOIN TAna_Anagrafiche parent ON parent.iAnaId = gpt.iAnaId_P
        JOIN TAnaPta pta ON pta.iAnaGptId = gpt.iAnaGptId
        WHERE gpt.iAnaId = :id)",
     "1|2", "2|2"},
    // The place is read through its postal-code point, and written back as read.
    {"frAnaAbt", "xdeIndi", "VIA ROMA 1", "xdcCitta", "IMOLA", addressSql, "VIA NUOVA 2|E289", "VIA ROMA 1|E289"},
    // The state is read from the states' table; both clerks change the same citizenship.
    {"frQreAnaCitt", "xdlCittadinanza", "ALBANIA", "xdlCittadinanza", "FRANCIA",
     "SELECT sStaLDesc FROM TAnaCitt JOIN TSta_Stati USING (iStaId) WHERE iAnaId = :id", "FRANCIA", "ALBANIA",
     person::bornAbroad},
    // The study title and the profession are read through the tables of their categories.
    {"frAnaSubject", "xdlTsd", "DIPLOMA", "xdlTsd", "DOTTORATO", companionsSql, "DOTTORATO DI RICERCA|IMPIEGATO",
     "DIPLOMA|IMPIEGATO", person::mother, "GENITORI"},
    {"frAnaSubject", "xdlPrf", "INSEGNANTE", "xdlPrf", "ARTIGIANO", companionsSql, "DIPLOMA|ARTIGIANO",
     "DIPLOMA|INSEGNANTE", person::mother, "GENITORI"},
    // An additional field is a row of its own: the note that both type, and the means that she erases as he chooses
    // another from its list.
    {"frAnaCA", "xdeCampo1", "NOTA DI A", "xdeCampo1", "NOTA DI B", additionalSql, "1|NOTA DI B\n2|AUTOBUS",
     "1|NOTA DI A\n2|AUTOBUS", person::son},
    {"frAnaCA", "xdeCampo2", "", "xdeCampo2", "TRENO", additionalSql, "1|NOTA DI A\n2|TRENO", "1|NOTA DI A",
     person::son},
};

class SameRow : public OfficeTest
{
protected:
    void Open(const Change &change)
    {
        desk.OpenRegistry(change.category);
        desk.GoTo(change.subject);
        desk.Enter(change.frame);
    }

    QString Stored(const Change &change) { return StoredRows(change.stored, {{"id", change.subject}}).join('\n'); }

    void ColleagueChanges(const Change &change)
    {
        const QStringList arguments{change.category, QString::number(change.subject), change.frame,
                                    change.colleaguesEdit, change.colleaguesText};
        Colleague(changingAField, paolo, arguments).Finish();
    }

    const ConnectionSettings paolo = server.AddLogin("PAOLO", "segreta", databaseFile);
    Desk desk{maria};
    Clerk &clerk = desk.clerk;
};

} // namespace

TEST_F(SameRow, WhatAColleagueSavedMeanwhileIsNotUndoneAndIsKeptAfterF5)
{
    for (const Change &change : changes) {
        SCOPED_TRACE(change.frame.toStdString());
        Open(change);
        clerk.Type(change.frame + '/' + change.edit, change.text);
        ColleagueChanges(change);

        clerk.Expect("L'elemento è stato modificato da un altro utente: premere F5 per rileggerlo.");
        desk.Save();
        EXPECT_EQ(Stored(change), change.before);
        EXPECT_THAT(clerk.Text(change.edit), HasText(change.text.toUpper()));

        // Where both changed the same field, hers is what she sees.
        clerk.Key("F5");
        const QString &kept = change.edit == change.colleaguesEdit ? change.text : change.colleaguesText;
        EXPECT_THAT(clerk.Text(change.colleaguesEdit), HasText(kept.toUpper()));
        desk.Save();
        EXPECT_EQ(Stored(change), change.after);
        clerk.CloseForm();
    }
}

// F5 in the subject's frame first asks about the edit of a tab, and the save that she chooses is refused: the refusal
// takes her into the tab, where its F5 works.
TEST_F(SameRow, TheAdviceOfATabsRefusalWorksAlsoWhenAnotherFrameMetIt)
{
    // Without an edit of the colleague's, she deletes the subject.
    const Change deletion{"frAnaCA", "xdeCampo1", "ENTRA ALLE 9"};
    const struct
    {
        const Change &change;
        QString refusal;
        QString toldAtF5;
    } cases[] = {
        {changes[1], "L'elemento è stato modificato da un altro utente: premere F5 per rileggerlo."},
        {deletion, "L'elemento è stato cancellato da un altro utente: premere F5 per rileggere l'elenco.",
         "L'elemento è stato cancellato da un altro utente."},
    };
    for (const auto &[change, refusal, toldAtF5] : cases) {
        SCOPED_TRACE(change.frame.toStdString());
        Open(change);
        clerk.Type(change.frame + '/' + change.edit, change.text);
        if (change.colleaguesEdit.isEmpty())
            Colleague(deletingAPupil, paolo, {QString::number(change.subject)}).Finish();
        else
            ColleagueChanges(change);

        clerk.Focus("frAnaSubject/xdeNome");
        clerk.Expect("Ci sono modifiche non salvate").Press("Sì");
        clerk.Expect(refusal);
        clerk.Key("F5");
        if (!toldAtF5.isEmpty())
            clerk.Expect(toldAtF5);
        clerk.Key("F5");
        if (change.colleaguesEdit.isEmpty()) {
            EXPECT_NE(desk.CurrentSubject(), change.subject);
            EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", change.subject}}), 0);
        } else {
            desk.Save();
            EXPECT_EQ(Stored(change), change.after);
        }
        clerk.CloseForm();
    }
}

TEST_F(SameRow, AColleaguesAdditionalFieldIsKeptBesideHers)
{
    const Change note{"frAnaCA",  "xdeCampo1",   "NOTA DI A", "xdeCampo2",
                      "TRENO",    additionalSql, "",          "1|NOTA DI A\n2|TRENO",
                      person::son};
    Open(note);
    clerk.Type("frAnaCA/xdeCampo1", note.text);
    ColleagueChanges(note);
    desk.Save();
    EXPECT_EQ(Stored(note), note.after);
}

TEST_F(SameRow, AColleaguesEndOfTheSchoolYearIsNotUndoneThroughTheView)
{
    const auto stored = [&] {
        return StoredRows("SELECT dAnsInizio, dAnsFine FROM TAns_AnniScolast WHERE iAnsValore = 2026").join('\n');
    };
    const QString before = stored();
    clerk.Open("Anni scolastici");
    clerk.Type("xddStart", "14/09/2026");
    Colleague(changingTheSchoolYear, paolo, {"xddEnd", "09/06/2027"}).Finish();
    ASSERT_NE(stored(), before);

    clerk.Expect("L'elemento è stato modificato da un altro utente: premere F5 per rileggerlo.");
    desk.Save();
    EXPECT_EQ(stored().section('|', 1), "09/06/2027");
    clerk.Key("F5");
    desk.Save();
    EXPECT_EQ(stored(), "14/09/2026|09/06/2027");
}

TEST_F(SameRow, AStudyTitleThatTwoGiveAtOnceIsStoredOnce)
{
    const auto titles = [&] {
        return StoredRows(R"(
            SELECT tsd.sTsdSDesc
            FROM TAnaTsd anatsd JOIN TTsdLegTsd tlt ON tlt.iTsdLegTsdId = anatsd.iTsdLegTsdId
            JOIN TTsd_TitoloStudi tsd ON tsd.iTsdId = tlt.iTsdId
            WHERE anatsd.iAnaId = :id)",
                          {{"id", person::neverEnrolled}});
    };
    ASSERT_THAT(titles(), testing::IsEmpty());
    desk.OpenRegistry(pupils);
    desk.GoTo(person::neverEnrolled);
    clerk.Type("frAnaSubject/xdlTsd", "LAUREA");
    Colleague(changingAField, paolo,
              {pupils, QString::number(person::neverEnrolled), "frAnaSubject", "xdlTsd", "DOTTORATO"})
        .Finish();

    clerk.Expect("L'elemento è stato modificato da un altro utente: premere F5 per rileggerlo.");
    desk.Save();
    EXPECT_THAT(titles(), testing::ElementsAre("DOTTORATO DI RICERCA"));
    clerk.Key("F5");
    desk.Save();
    EXPECT_THAT(titles(), testing::ElementsAre("LAUREA"));
}

TEST_F(SameRow, WhatAColleagueChangedMeanwhileIsNotDeleted)
{
    Open(changes[0]);
    ColleagueChanges(changes[0]);
    clerk.Expect("modificato da un altro utente");
    desk.Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::neverEnrolled}}), 1);

    clerk.Key("F5");
    desk.Delete();
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::neverEnrolled}}), 0);
}

TEST_F(SameRow, WhatSheSavedHerselfSheMaySaveOverAtOnce)
{
    for (const Change &change : changes) {
        SCOPED_TRACE(change.frame.toStdString());
        Open(change);
        clerk.Type(change.frame + '/' + change.colleaguesEdit, change.colleaguesText);
        desk.Save();
        clerk.Type(change.frame + '/' + change.edit, change.text);
        desk.Save();
        EXPECT_EQ(Stored(change), change.after);
        clerk.CloseForm();
    }
}

TEST_F(SameRow, WhatSheSavedInAnotherWindowIsNotUndoneEither)
{
    // A row changed there, and a row added there that was absent here: a study title that he had not.
    const Change studyTitle{"frAnaSubject", "xdlTsd", "LAUREA", "xdlTsd", "DOTTORATO", R"(
        SELECT tsd.sTsdSDesc
        FROM TAnaTsd anatsd JOIN TTsdLegTsd tlt ON tlt.iTsdLegTsdId = anatsd.iTsdLegTsdId
        JOIN TTsd_TitoloStudi tsd ON tsd.iTsdId = tlt.iTsdId
        WHERE anatsd.iAnaId = :id)", "", "LAUREA"};
    for (const Change &change : {changes[0], studyTitle}) {
        SCOPED_TRACE(change.edit.toStdString());
        Open(change);
        Open(change);
        const auto forms = Workspace::Instance().Forms();
        ASSERT_EQ(forms.size(), 2);
        clerk.Type(change.frame + '/' + change.colleaguesEdit, change.colleaguesText);
        desk.Save();

        forms.front()->BringToFront();
        clerk.Type(change.frame + '/' + change.edit, change.text);
        clerk.Expect(
            "L'elemento è stato modificato in un'altra finestra di questo programma: premere F5 per rileggerlo.");
        desk.Save();
        clerk.Key("F5");
        desk.Save();
        EXPECT_EQ(Stored(change), change.after);
        clerk.CloseForm();
        clerk.CloseForm();
    }
}
