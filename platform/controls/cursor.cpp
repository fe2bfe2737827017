#include "platform/controls/cursor.h"

#include "platform/controls/appearance.h"
#include "platform/controls/messages.h"

#include "platform/db/firebird/watchdog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>

using namespace std::chrono_literals;

namespace {

/// Neither a key nor the window's close button ends it: only the work does.
class ProgressDialog : public QProgressDialog
{
public:
    ProgressDialog(const QString &what, int total)
        : QProgressDialog(what, {}, 0, total, FrontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle("Elaborazione in corso");
        // The other windows take no input meanwhile: not even a click on a menu or on their close button.
        setWindowModality(Qt::ApplicationModal);
        auto *counter = new QProgressBar;
        counter->setFormat("%v di %m");
        setBar(counter);
        setRange(0, total); // the bar's, which has just replaced the first
        // It stays at "30 di 30" while the work ends, rather than vanishing before the hourglass does.
        setAutoReset(false);
        setAutoClose(false);
        setMinimumWidth(Scaled(360));
        setMinimumDuration(static_cast<int>(Progress::timing.delay.count()));
        setValue(0); // starts the clock
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

/// It is shown from the database's watchdog thread while ours is blocked in the call that waits, and hidden by ours
/// once the call has returned: so only one thread at a time touches the windows. Qt sends the new cursor to the display
/// as it is set, so it shows although our thread cannot process an event until the call ends.
class DatabaseWait : public firebird::WaitSign
{
public:
    void Show() override { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    void Hide() override { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void ShowWaitsForTheDatabase()
{
    static auto *const sign = new DatabaseWait; // for as long as the watchdog, which may show it as the program ends
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        firebird::GiveWaitSign(sign);
}

Progress::Timing Progress::timing{.delay = 1s, .repaint = 50ms};

Progress::Progress(const QString &what, qsizetype total)
    : dialog(std::make_unique<ProgressDialog>(what, static_cast<int>(total))), total(static_cast<int>(total))
{
}

Progress::~Progress() = default;

void Progress::Step()
{
    ++done;
    if (done < total && !nextRepaint.hasExpired())
        return;
    nextRepaint.setRemainingTime(timing.repaint);
    // It shows itself here once the work done so far promises more than the delay.
    dialog->setValue(done);
    if (dialog->isVisible())
        QCoreApplication::processEvents();
}

void RereadAfter(const std::function<void()> &work, const std::function<void()> &reread)
{
    try {
        work();
    } catch (...) {
        try {
            reread();
        } catch (...) { // NOLINT(bugprone-empty-catch): the first error is the one that says what went wrong
        }
        throw;
    }
    reread();
}
