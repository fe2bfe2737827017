#include "platform/forms/child_form.h"
#include "tests/office/colleague.h"
#include "tests/office/office_test.h"

using namespace example;

namespace {

/// Changes one field of a pupil's, in the frame given, and saves: the pupil, the frame, the edit, the text.
const Job changingAField("ChangingAField", [](Desk &desk, const QStringList &arguments) {
    desk.OpenRegistry(pupils);
    desk.GoTo(arguments[0].toInt());
    desk.Enter(arguments[1]);
    desk.clerk.Type(arguments[1] + '/' + arguments[2], arguments[3]);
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
    QString stored; ///< the SQL of what the row holds, for the pupil :id
    QString before;
    QString after;
};

const Change changes[] = {
    {"frAnaSubject", "xdeNome", "LUCA MARIA", "xdeCognome", "VERDI ROSSI",
     "SELECT sAnaCognome, sAnaNome FROM TAna_Anagrafiche WHERE iAnaId = :id", "VERDI ROSSI|LUCA",
     "VERDI ROSSI|LUCA MARIA"},
    {"frAnaAbt", "xdcCitta", "MODENA", "xdeIndi", "VIA NUOVA 2", R"(
        SELECT abt.sAbtIndirizzo, srpc.sSrpcCodCata
        FROM TAnaAbt anaabt JOIN TAbt_Abitaz abt ON abt.iAbtId = anaabt.iAbtId
        JOIN TComCap comcap ON comcap.iComCapId = abt.iComCapId JOIN TSrpc srpc ON srpc.iSrpcId = comcap.iSrpcId
        WHERE anaabt.iAnaId = :id)",
     "VIA NUOVA 2|E289", "VIA NUOVA 2|F257"},
    {"frAnaGpt", "xdlVivente", "non", "xdlPatriaPotesta", "no", R"(
        SELECT parent.iVomId, pta.iPtaId
        FROM TAnaGpt gpt JOIN TAna_Anagrafiche parent ON parent.iAnaId = gpt.iAnaId_P
        JOIN TAnaPta pta ON pta.iAnaGptId = gpt.iAnaGptId
        WHERE gpt.iAnaId = :id)",
     "1|2", "2|2"},
};

class SameRow : public OfficeTest
{
protected:
    void Open(const Change &change, int pupil = person::neverEnrolled)
    {
        desk.OpenRegistry(pupils);
        desk.GoTo(pupil);
        desk.Enter(change.frame);
    }

    QString Stored(const Change &change, int pupil = person::neverEnrolled)
    {
        return StoredRows(change.stored, {{"id", pupil}}).join('\n');
    }

    void ColleagueChanges(const Change &change)
    {
        const QStringList arguments{QString::number(person::neverEnrolled), change.frame, change.colleaguesEdit,
                                    change.colleaguesText};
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

        clerk.Key("F5");
        EXPECT_THAT(clerk.Text(change.colleaguesEdit), HasText(change.colleaguesText.toUpper()));
        desk.Save();
        EXPECT_EQ(Stored(change), change.after);
        clerk.CloseForm();
    }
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
    const Change &change = changes[0];
    Open(change);
    Open(change);
    const auto forms = Workspace::Instance().Forms();
    ASSERT_EQ(forms.size(), 2);
    clerk.Type(change.frame + '/' + change.colleaguesEdit, change.colleaguesText);
    desk.Save();

    forms.front()->BringToFront();
    clerk.Type(change.frame + '/' + change.edit, change.text);
    clerk.Expect("L'elemento è stato modificato in un'altra finestra di questo programma: premere F5 per rileggerlo.");
    desk.Save();
    clerk.Key("F5");
    desk.Save();
    EXPECT_EQ(Stored(change), change.after);
}
