#include "tests/office/office_test.h"
#include "tests/support/commit_relay.h"

#include "platform/db/firebird/watchdog.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <mutex>

using namespace example;
using namespace std::chrono_literals;

namespace {

/// The program's own wait sign, and the cursor that the windows had once it showed: it is read on the watchdog's
/// thread, while the clerk's save is blocked in a call that waits for the server.
class SeenSign : public firebird::WaitSign
{
public:
    SeenSign() : program(firebird::GiveWaitSign(this)) {}
    ~SeenSign() override { firebird::GiveWaitSign(program); }
    Q_DISABLE_COPY_MOVE(SeenSign)

    void Show() override
    {
        program->Show();
        const std::scoped_lock lock(mutex);
        const QCursor *cursor = QGuiApplication::overrideCursor();
        shapes.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    }
    void Hide() override { program->Hide(); }

    /// The cursors seen so far, one for each call that waited.
    std::vector<Qt::CursorShape> Shapes()
    {
        const std::scoped_lock lock(mutex);
        return shapes;
    }

private:
    firebird::WaitSign *const program;
    std::mutex mutex;
    std::vector<Qt::CursorShape> shapes;
};

/// A clerk whose server stops answering, through a relay that holds its answers back.
class SilentServer : public OfficeTest
{
protected:
    static constexpr firebird::Watchdog::Timing timing{.sign = 200ms, .limit = 2s};

    /// Saves a new pupil while the server's answers are held, and answers how long the save took.
    std::chrono::milliseconds SaveNewPupilHolding(std::chrono::milliseconds held, CommitRelay::From from)
    {
        desk.OpenRegistry(pupils);
        desk.StartSubject("ATTESA", "ANNA");
        relay.Hold(held, from);
        QElapsedTimer clock;
        clock.start();
        desk.Save();
        return std::chrono::milliseconds(clock.elapsed());
    }

    int Named(const QString &surname)
    {
        return Count("TAna_Anagrafiche WHERE sAnaCognome = :surname", {{"surname", surname}});
    }

    const QScopedValueRollback<firebird::Watchdog::Timing> shortTiming{firebird::Watchdog::timing, timing};
    CommitRelay relay{server.Port()};
    Desk desk{relay.Routed(maria)};
    Clerk &clerk = desk.clerk;
    SeenSign sign;
};

} // namespace

TEST_F(SilentServer, AnAnswerThatComesLateShowsTheHourglassMeanwhile)
{
    const auto took = SaveNewPupilHolding(1s, CommitRelay::From::Now);

    EXPECT_GE(took, 1s);
    EXPECT_EQ(sign.Shapes(), std::vector{Qt::WaitCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Named("ATTESA"), 1);
}

TEST_F(SilentServer, ASaveThatTheServerNeverAnswersEndsAtTheLimitAsABrokenLinkAndKeepsTheTyping)
{
    clerk.Expect("Il collegamento con il database si è interrotto. Riprovare quando il server sarà di nuovo "
                 "raggiungibile.");
    const auto took = SaveNewPupilHolding(10min, CommitRelay::From::Now);

    EXPECT_GE(took, timing.limit);
    EXPECT_LT(took, 2 * timing.limit);
    EXPECT_EQ(sign.Shapes(), std::vector{Qt::WaitCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(clerk.Text("xdeCognome"), "ATTESA");
    EXPECT_EQ(Named("ATTESA"), 0);

    // The next save opens a link, which the server does not take either.
    clerk.Expect("non è raggiungibile");
    QElapsedTimer clock;
    clock.start();
    desk.Save();
    EXPECT_LT(std::chrono::milliseconds(clock.elapsed()), 2 * timing.limit);
    EXPECT_EQ(sign.Shapes(), std::vector(2, Qt::WaitCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(clerk.Text("xdeCognome"), "ATTESA");

    relay.Release();
    desk.Save();
    EXPECT_EQ(Named("ATTESA"), 1);
}

TEST_F(SilentServer, ACommitWhoseAnswerComesTooLateIsToldSavedOnceTheServerAnswersAgain)
{
    clerk.Expect("Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, ma il "
                 "salvataggio è avvenuto.");
    const auto took = SaveNewPupilHolding(timing.limit + 1s, CommitRelay::From::NextCommit);

    EXPECT_GE(took, timing.limit);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Named("ATTESA"), 1);
    desk.Save();
    EXPECT_EQ(Named("ATTESA"), 1);
}
