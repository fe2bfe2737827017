#include "platform/db/transaction.h"
#include "platform/forms/child_form.h"
#include "tests/office/enrolment.h"
#include "tests/office/jobs.h"
#include "tests/office/office_test.h"

using namespace example;
using testing::ElementsAre;

namespace {

constexpr int subjectsOfEachCategory = 5;

const Job enrolling("Enrolling", [](Desk &desk, const QStringList &arguments) {
    int number = arguments.first().toInt();
    for (const QString &category : {pupils, staff}) {
        desk.OpenRegistry(category);
        for (int count = 0; count < subjectsOfEachCategory; ++count) {
            const QString typed = TypeSubject(desk, category, number++);
            WaitForTheOthers();
            desk.Save();
            EXPECT_EQ(desk.clerk.Text("xdeNome"), typed.section('|', 0, 0));
            Report(typed);
        }
        desk.clerk.CloseForm();
    }
});

/// Writes to the tables of a staff member and of an address, and runs the sweeps of an address's deletion.
const Job doingOtherWork("DoingOtherWork", [](Desk &desk, const QStringList &arguments) {
    desk.OpenRegistry(staff);
    desk.StartSubject("COLLEGA", arguments.first());
    desk.Save();
    desk.Start("frAnaAbt", {"residenza", "via roma 1", "bologna", "40121"});
    desk.Save();
    desk.Delete();
    desk.clerk.Type("frAnaSubject/xdeCognome", "COLLEGA SALVATO");
    desk.Save();
});

class SeveralClerks : public OfficeTest
{
protected:
    QVariant NameOf(int subject)
    {
        return Stored("SELECT sAnaNome FROM TAna_Anagrafiche WHERE iAnaId = :id", {{"id", subject}});
    }
};

class OneOfSeveralClerks : public SeveralClerks
{
protected:
    Desk desk{maria};
    Clerk &clerk = desk.clerk;
};

} // namespace

TEST_F(SeveralClerks, EightSavingAtOnceShareNoCodeAndNoCompanionRow)
{
    std::list<Colleague> colleagues;
    for (int desk = 0; desk < 8; ++desk) {
        const ConnectionSettings login = server.AddLogin(QString("CLERK%1").arg(desk), "segreta", databaseFile);
        colleagues.emplace_back(enrolling, login, QStringList{QString::number(101 * desk)});
    }

    QStringList typed;
    for (int round = 0; round < 2 * subjectsOfEachCategory; ++round) {
        for (Colleague &colleague : colleagues)
            ASSERT_EQ(colleague.NextReport(), "ready");
        for (Colleague &colleague : colleagues)
            colleague.GoOn();
        for (Colleague &colleague : colleagues)
            typed << colleague.NextReport();
    }
    for (Colleague &colleague : colleagues)
        colleague.Finish();

    // A key given twice would have failed its save.
    EXPECT_THAT(StoredRows(enrolledSql), testing::UnorderedElementsAreArray(typed));
    EXPECT_THAT(StoredRows("SELECT sAnaCagCode FROM TAnaCag GROUP BY iCagId, sAnaCagCode HAVING COUNT(*) > 1"),
                testing::IsEmpty());
}

TEST_F(OneOfSeveralClerks, AQuestionLeftOpenInTheMiddleOfASaveHoldsUpNobodyElse)
{
    const ConnectionSettings paolo = server.AddLogin("PAOLO", "segreta", databaseFile);
    int questions = 0;
    const auto leaveOpen = [&](const QString &question, const QString &answer) {
        clerk.Expect(question).Then([&, answer] {
            Colleague(doingOtherWork, paolo, {QString::number(++questions)}).Finish();
            clerk.Click(answer);
        });
    };

    xgvmGlobalVar.SetValues(ZYUP_AnfId, {});
    desk.OpenRegistry(staff);
    desk.StartSubject("NUOVO", "PIO");
    clerk.Type("xdeAnaCagCode", "0000000001");
    leaveOpen("Esiste già un soggetto con il codice anagrafico", "OK");
    leaveOpen("gestione Compensi", "OK");
    desk.Save();
    clerk.CloseForm();

    desk.OpenRegistry(pupils);
    desk.GoTo(person::son);
    desk.Enter("frAnaAbt");
    leaveOpen("Indirizzo condiviso", "No");
    desk.Delete();

    EXPECT_EQ(Count("TAna_Anagrafiche WHERE sAnaCognome = 'COLLEGA SALVATO'"), 3);
    EXPECT_THAT(StoredRows(enrolledSql), ElementsAre("PIO|PERSONALE|0000000001|LAUREA|INSEGNANTE|15|1|1"));
    EXPECT_EQ(Count("TAnaAbt WHERE iAnaId = :id", {{"id", person::son}}), 0);
}

TEST_F(OneOfSeveralClerks, ARowThatAnotherHasLockedIsSavedOnlyOnceItIsFree)
{
    desk.OpenRegistry(pupils);
    desk.GoTo(person::neverEnrolled);
    const DatabaseUpkeep anotherClerk(connection);
    TZyTransaction other(connection);
    ASSERT_TRUE(other.StartTransaction());
    // Not the first row that the save writes.
    Sql("UPDATE TAnaStc SET iStcSexId = iStcSexId WHERE iAnaId = :id", {{"id", person::neverEnrolled}});

    clerk.Expect("I dati sono bloccati da un altro utente");
    desk.Delete();
    clerk.Type("xdeNome", "LUCA MARIA");
    clerk.Expect("I dati sono bloccati da un altro utente");
    desk.Save();
    EXPECT_EQ(NameOf(person::neverEnrolled), "LUCA");

    other.Commit();
    desk.Save();
    EXPECT_EQ(NameOf(person::neverEnrolled), "LUCA MARIA");
}

TEST_F(OneOfSeveralClerks, NothingOfASubjectThatAnotherHasDeletedSeemsToBeSavedAndF5ShowsHimGone)
{
    // Without an edit, she deletes the row instead.
    const struct
    {
        QString frame, edit, text;
    } cases[] = {
        {"frAnaSubject", "xdeNome", "LUCA MARIA"},
        {"frAnaSubject", "xdlTsd", "LAUREA"},
        {"frAnaAbt", "xdeIndi", "VIA NUOVA 2"},
        {"frAnaGpt", "xdlTutore", "NO"},
        {"frAnaTel", "xdeTelefono", "111"},
        {"frAnaCA", "xdeCampo1", "Entra alle 9"},
        {"frAnaSubject"},
        {"frAnaTel"},
    };
    // A window for each, since each reads its rows before they go.
    for (const auto &each : cases) {
        desk.OpenRegistry(pupils);
        desk.GoTo(person::neverEnrolled);
        desk.Enter(each.frame);
    }
    const auto forms = Workspace::Instance().Forms();
    Colleague(deletingAPupil, maria, {QString::number(person::neverEnrolled)}).Finish();

    for (auto form = forms.begin(); const auto &each : cases) {
        SCOPED_TRACE((each.frame + ' ' + each.edit).toStdString());
        (*form++)->BringToFront();
        clerk.Expect("L'elemento è stato cancellato da un altro utente: premere F5 per rileggere l'elenco.");
        if (each.edit.isEmpty()) {
            desk.Delete();
        } else {
            clerk.Type(each.frame + '/' + each.edit, each.text);
            desk.Save();
            EXPECT_EQ(clerk.Text(each.edit), each.text);
            // What she typed goes, and she is told why; not asked whether to save it.
            clerk.Expect("L'elemento è stato cancellato da un altro utente.");
        }
        clerk.Key("F5");
        EXPECT_NE(desk.CurrentSubject(), person::neverEnrolled);
        EXPECT_THROW(desk.GoTo(person::neverEnrolled), std::runtime_error);
        EXPECT_FALSE(clerk.IsEnabled(each.frame + "/xacCancel"));
    }
    EXPECT_EQ(Count("TAna_Anagrafiche WHERE iAnaId = :id", {{"id", person::neverEnrolled}}), 0);
}

TEST_F(OneOfSeveralClerks, KeepsWhatSheTypedWhileTheServerIsDown)
{
    desk.OpenRegistry(staff);
    const QString typed = TypeSubject(desk, staff, 1);
    clerk.Type("xdcLocoNas", "IMOLA");
    server.Kill();
    clerk.Expect("Il collegamento con il database si è interrotto");
    clerk.Key("Tab");
    clerk.Expect("non è raggiungibile");
    desk.Save();
    EXPECT_EQ(clerk.Text("xdeNome"), "N1");

    server.Restart();
    desk.Save();
    EXPECT_THAT(clerk.Text("xdcLocoNas"), HasText("IMOLA"));
    connection.Close();
    EXPECT_THAT(StoredRows(enrolledSql), ElementsAre(typed));
    EXPECT_EQ(clerk.Rows("frAnaSubject/grFrame").size(), Count("TAnaCag WHERE iCagId = 3"));
}

TEST_F(OneOfSeveralClerks, ASaveThatTheServersDeathCutsInHalfIsMadeWholeTheNextTime)
{
    xgvmGlobalVar.SetValues(ZYUP_AnfId, {});
    desk.OpenRegistry(staff);
    const QString typed = TypeSubject(desk, staff, 1);
    // The server is back before the rest of the save runs, which must not go on without its beginning.
    clerk.Expect("gestione Compensi").Then([&] {
        server.Kill();
        server.Restart();
        clerk.Click("OK");
    });
    clerk.Expect("Il collegamento con il database si è interrotto");
    desk.Save();
    connection.Close();
    EXPECT_THAT(StoredRows(enrolledSql), testing::IsEmpty());

    clerk.Expect("gestione Compensi");
    desk.Save();
    EXPECT_THAT(StoredRows(enrolledSql), ElementsAre(typed));
}

TEST_F(OneOfSeveralClerks, CanGiveUpAndLeaveWhileTheServerIsDown)
{
    for (const char *command : {"Classi", "Piani Studio", "Classi - Materie - Componenti", "Firme"})
        clerk.Open(command);
    desk.OpenRegistry(staff);
    TypeSubject(desk, staff, 1);
    server.Kill();

    // The save on the way out fails, so the window stays.
    clerk.Expect("modifiche non salvate").Press("Sì");
    clerk.Expect("Il collegamento con il database si è interrotto");
    clerk.Open("Esci");
    EXPECT_EQ(clerk.Text("xdeNome"), "N1");

    // Dropping the new subject shows another, whose details cannot be read.
    clerk.Expect("modifiche non salvate").Press("No");
    clerk.Expect("non è raggiungibile");
    clerk.Open("Esci");
    clerk.Open("Esci");
    EXPECT_THAT(Workspace::Instance().Forms(), testing::IsEmpty());
}

TEST_F(OneOfSeveralClerks, AStepTakenWhileTheServerIsDownLeavesNothingOfTheFormerSubjectOnShow)
{
    desk.OpenRegistry(staff);
    desk.StartSubject("AAA", "PIO");
    desk.Save();
    server.Kill();
    clerk.Expect("Il collegamento con il database si è interrotto");
    clerk.Trigger("frAnaSubject/xacNext");
    server.Restart();

    // Else she would go on to change one person while looking at another.
    EXPECT_EQ(desk.CurrentSubject(), person::italianTeacher);
    EXPECT_EQ(clerk.Text("xdeCognome"), "BELLINI");
    EXPECT_EQ(clerk.Text("xdlTsd"), "");
    EXPECT_EQ(clerk.Text("xdlPrf"), "");
}

TEST_F(OneOfSeveralClerks, AListHalfReadGoesOnOnceTheServerIsBack)
{
    // More than the client library reads ahead.
    Sql(R"(INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome)
           SELECT iNum, 'NUOVO', 'N' || iNum FROM PYCounter(1, 3000))");
    Sql("INSERT INTO TAnaCag (iAnaCagId, iAnaId, iCagId) SELECT iNum, iNum, 1 FROM PYCounter(1, 3000)");
    const int all = Count("TAnaCag WHERE iCagId = 1");
    desk.OpenRegistry(pupils);
    server.Kill();
    clerk.Expect("Il collegamento con il database si è interrotto");
    clerk.Trigger("frAnaSubject/xacLast");

    server.Restart();
    clerk.Trigger("frAnaSubject/xacLast");
    const QStringList rows = clerk.Rows("frAnaSubject/grFrame");
    EXPECT_EQ(QSet(rows.begin(), rows.end()).size(), all);
    EXPECT_EQ(rows.size(), all);
}
