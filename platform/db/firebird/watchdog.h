#pragma once

#include <QtGlobal>

#include <ibase.h>

#include <chrono>

namespace firebird {

/// What the clerk is shown while the program waits for the database. This layer has no windows, so the one above
/// gives it (`GiveWaitSign`).
class WaitSign
{
public:
    virtual ~WaitSign() = default;

    /// On the watchdog's thread, while the thread that gave the sign is blocked in a call that has lasted
    /// `Watchdog::timing.sign`. That thread does not go on from the call before this has returned.
    virtual void Show() = 0;
    /// On the thread that gave the sign, as soon as the call has returned.
    virtual void Hide() = 0;
};

/// Shows the sign for the calls that the thread which calls this makes from now on. Null takes it away. Answers the
/// sign that was shown before.
WaitSign *GiveWaitSign(WaitSign *sign);

/// While the client library waits for the server, the thread that called it can do nothing else, and a window that
/// waits looks like a hung one. A thread of our own watches every call: one that lasts shows the wait sign, and one to
/// a server that outlasts the limit is ended as a broken link, since the server or the network on the way has stopped
/// answering.
///
/// The limit is for one answer of the server, not for a whole piece of work: a long job, or a long reading, is many
/// calls, each answered in a moment. The calls that may rightly take long are the changes of the schema, whose work
/// the server does as they commit; they have no limit. Neither has the embedded engine, which is no link that can
/// break.
struct Watchdog
{
    struct Timing
    {
        std::chrono::milliseconds sign;  ///< a call that has not returned after this shows the wait sign
        std::chrono::milliseconds limit; ///< a call to a server that has not returned after this is ended
    };
    /// Tests shorten it, so as not to wait long for a server that they keep silent.
    static Timing timing;
};

/// One call into the client library, watched from its start to its `End`.
class WatchedCall
{
public:
    enum class Patience { Limited, Unlimited };

    /// `handle` is the session that the call waits on: the one that the watchdog ends when the call passes the limit.
    /// None (0) for a session that is still being opened, which the connection's own time-out covers.
    [[nodiscard]] WatchedCall(isc_db_handle handle, Patience patience);
    ~WatchedCall() { End(); }
    Q_DISABLE_COPY_MOVE(WatchedCall)

    /// Answers whether the watchdog ended the session because the call passed the limit.
    bool End();

private:
    friend class Watcher;

    using Clock = std::chrono::steady_clock;

    isc_db_handle handle;
    Clock::time_point signAt;
    Clock::time_point endAt;
    WaitSign *shown = nullptr;
    bool abandoned = false;
    bool ended = false;
};

} // namespace firebird
