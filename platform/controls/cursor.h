#pragma once

#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include <chrono>
#include <functional>
#include <memory>

class QProgressDialog;

/// Shows a mouse cursor until the end of the scope, then the one before. A program without windows has no cursor, and
/// the work that would show one runs there too.
class ScopedCursor
{
public:
    [[nodiscard]] explicit ScopedCursor(Qt::CursorShape shape)
        : shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (shown)
            QGuiApplication::setOverrideCursor(shape);
    }
    ~ScopedCursor()
    {
        if (shown)
            QGuiApplication::restoreOverrideCursor();
    }
    Q_DISABLE_COPY_MOVE(ScopedCursor)

private:
    const bool shown;
};

/// The hourglass, for long work.
class WaitCursor : public ScopedCursor
{
public:
    [[nodiscard]] WaitCursor() : ScopedCursor(Qt::WaitCursor) {}
};

/// Shows the hourglass whenever the program waits for the database for more than a moment: the windows cannot repaint
/// meanwhile, and would look hung. Called once, before any window.
void ShowWaitsForTheDatabase();

/// The hourglass for long work over a known number of items, and, when the work promises to last more than about a
/// second, a dialog over the window in front that says what is being done and counts the items: "12 di 30".
///
/// The dialog has no cancel, since each item is committed by itself and the work has no way to stop halfway. While it
/// shows, it alone takes keys, clicks and closing, so the clerk can start nothing else; the rest of the program only
/// repaints. It goes at the end of the scope, also when the work raises.
class Progress
{
public:
    [[nodiscard]] Progress(const QString &what, qsizetype total);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    /// One more item done.
    void Step();

    struct Timing
    {
        std::chrono::milliseconds delay;   ///< work that promises to last longer than this shows the dialog
        std::chrono::milliseconds repaint; ///< the dialog is repainted at most once in this time
    };
    /// Tests shorten it, to see every step of a small job.
    static Timing timing;

private:
    const WaitCursor hourglass;
    const std::unique_ptr<QProgressDialog> dialog;
    const int total;
    int done = 0;
    QDeadlineTimer nextRepaint;
};

/// Runs `work`, which commits item by item, then `reread`, which brings the lists that show those items to what is
/// stored. The items done before a failing one stay stored, so the lists are read again also when the work raises, and
/// before its error reaches the clerk: she reads it over lists that show what was done. A reading that fails after
/// the work has failed gives way to the work's own error.
void RereadAfter(const std::function<void()> &work, const std::function<void()> &reread);
