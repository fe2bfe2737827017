#include "tests/office/office_test.h"
#include "tests/support/commit_relay.h"

using namespace example;

namespace {

/// A clerk whose connection passes through a relay that can lose a commit or its answer.
class LostCommit : public OfficeTest
{
protected:
    /// Saves a new pupil, losing the commit or its answer, and expects what the clerk is told.
    void SaveNewPupilLosing(CommitRelay::Loss loss, const QString &told)
    {
        desk.OpenRegistry(pupils);
        desk.StartSubject("PERDUTO", "ANNA");
        relay.Lose(loss);
        clerk.Expect(told);
        desk.Save();
        ASSERT_EQ(relay.Lost(), 1);
    }

    int Named(const QString &surname)
    {
        return Count("TAna_Anagrafiche WHERE sAnaCognome = :surname", {{"surname", surname}});
    }

    CommitRelay relay{server.Port()};
    Desk desk{relay.Routed(maria)};
    Clerk &clerk = desk.clerk;
};

} // namespace

TEST_F(LostCommit, ASaveWhoseAnswerIsLostIsToldSavedAndIsNotSavedTwice)
{
    SaveNewPupilLosing(CommitRelay::Loss::Answer, "Il collegamento con il database si è interrotto mentre "
                                                  "l'elemento veniva salvato, ma il salvataggio è avvenuto.");
    EXPECT_EQ(Named("PERDUTO"), 1);
    desk.Save();
    EXPECT_EQ(Named("PERDUTO"), 1);

    // A change whose answer is lost, and the next change of the same row, which is hers and not another's.
    clerk.Type("frAnaSubject/xdeNome", "ANNA MARIA");
    relay.Lose(CommitRelay::Loss::Answer);
    clerk.Expect("ma il salvataggio è avvenuto");
    desk.Save();
    ASSERT_EQ(relay.Lost(), 2);
    clerk.Type("frAnaSubject/xdeNome", "ANNA MARIA LUISA");
    desk.Save();
    EXPECT_EQ(Stored("SELECT sAnaNome FROM TAna_Anagrafiche WHERE sAnaCognome = 'PERDUTO'"), "ANNA MARIA LUISA");
}

TEST_F(LostCommit, ASaveThatNeverReachedTheServerStaysOnTheScreenAndIsSavedOnceAgain)
{
    SaveNewPupilLosing(CommitRelay::Loss::Request, "Il collegamento con il database si è interrotto: l'elemento "
                                                   "non è stato salvato, e le modifiche sono ancora sullo schermo. "
                                                   "Salvarle di nuovo.");
    EXPECT_EQ(Named("PERDUTO"), 0);
    EXPECT_EQ(clerk.Text("xdeCognome"), "PERDUTO");

    desk.Save();
    EXPECT_EQ(Named("PERDUTO"), 1);
}

TEST_F(LostCommit, ASaveWhoseAnswerIsLostWhileTheServerIsAwayIsSettledOnceItIsBackAndNeverMadeTwice)
{
    desk.OpenRegistry(pupils);
    const auto loseWhileAway = [&] {
        relay.StayAway(true);
        relay.Lose(CommitRelay::Loss::Answer);
        clerk.Expect("non si può ancora sapere se il salvataggio sia avvenuto");
        desk.Save();
        clerk.Expect("Il server non è ancora raggiungibile");
        desk.Save();
        relay.StayAway(false);
    };

    // A new pupil: once the server is back, her retry finds the pupil stored and does not ask whether he is the same
    // subject, nor store him again.
    desk.StartSubject("PERDUTO", "ANNA");
    loseWhileAway();
    EXPECT_EQ(Named("PERDUTO"), 1);
    clerk.Expect("il salvataggio era avvenuto: non è stato ripetuto");
    desk.Save();
    EXPECT_EQ(Named("PERDUTO"), 1);
    EXPECT_EQ(clerk.Text("frAnaSubject/xdeCognome"), "PERDUTO");
    EXPECT_FALSE(clerk.IsEnabled("frAnaSubject/xacPost"));

    // A change of his that landed is hers, not another's, and is not offered for saving again.
    clerk.Type("frAnaSubject/xdeNome", "ANNA MARIA");
    loseWhileAway();
    clerk.Expect("non è stato ripetuto");
    desk.Save();
    EXPECT_FALSE(clerk.IsEnabled("frAnaSubject/xacPost"));
    clerk.Type("frAnaSubject/xdeNome", "ANNA MARIA LUISA");
    desk.Save();
    EXPECT_EQ(Stored("SELECT sAnaNome FROM TAna_Anagrafiche WHERE sAnaCognome = 'PERDUTO'"), "ANNA MARIA LUISA");
    EXPECT_EQ(relay.Lost(), 2);
}

TEST_F(LostCommit, ANewPupilGivenUpWhileHisSaveWasUnknownIsShownOnceItProvesStored)
{
    desk.OpenRegistry(pupils);
    desk.StartSubject("PERDUTO", "ANNA");
    relay.StayAway(true);
    relay.Lose(CommitRelay::Loss::Answer);
    clerk.Expect("non si può ancora sapere");
    desk.Save();
    relay.StayAway(false);

    clerk.Expect("quel salvataggio è avvenuto");
    clerk.Key("Esc");
    EXPECT_EQ(Named("PERDUTO"), 1);
    EXPECT_EQ(clerk.Text("frAnaSubject/xdeCognome"), "PERDUTO");
}
