#include "platform/db/firebird/watchdog.h"

#include "platform/db/firebird/status.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace firebird {

/// The thread that watches the calls. It is woken only by a call whose deadline comes before the one that it sleeps
/// until, such as the first call after a quiet spell, so a run of quick calls costs it little: they only take its lock.
class Watcher
{
public:
    /// It lives as long as the process, since a session may be let go while the program ends.
    static Watcher &Instance()
    {
        static Watcher &watcher = *new Watcher;
        return watcher;
    }

    WaitSign *Give(WaitSign *newSign)
    {
        const std::scoped_lock lock(mutex);
        signThread = std::this_thread::get_id();
        return std::exchange(sign, newSign);
    }

    void Begin(WatchedCall &call, WatchedCall::Patience patience)
    {
        const auto now = WatchedCall::Clock::now();
        const std::scoped_lock lock(mutex);
        call.signAt = sign && std::this_thread::get_id() == signThread ? now + Watchdog::timing.sign : never;
        call.endAt = call.handle && patience == WatchedCall::Patience::Limited ? now + Watchdog::timing.limit : never;
        calls.push_back(&call);
        if (std::min(call.signAt, call.endAt) < wakingAt)
            changed.notify_one();
    }

    /// Waits for the sign to be shown or the session ended, if that is under way.
    WaitSign *End(WatchedCall &call)
    {
        const std::scoped_lock lock(mutex);
        std::erase(calls, &call);
        return call.shown;
    }

private:
    static constexpr WatchedCall::Clock::time_point never = WatchedCall::Clock::time_point::max();

    Watcher() : thread([this] { Run(); }) {}

    void Run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            auto next = never;
            for (WatchedCall *call : calls) {
                if (!call->shown)
                    next = std::min(next, call->signAt);
                if (!call->abandoned)
                    next = std::min(next, call->endAt);
            }
            if (const auto now = WatchedCall::Clock::now(); now >= next) {
                Act(now);
                continue;
            }
            wakingAt = next;
            if (next == never)
                changed.wait(lock);
            else
                changed.wait_until(lock, next);
        }
    }

    /// Under the lock, so the calling thread cannot return from the call, and let its session go, meanwhile.
    void Act(WatchedCall::Clock::time_point now)
    {
        for (WatchedCall *call : calls) {
            if (!call->shown && now >= call->signAt) {
                // A call that started with one sign stays with it.
                call->shown = sign;
                call->signAt = never;
                if (sign)
                    sign->Show();
            }
            if (!call->abandoned && now >= call->endAt) {
                call->abandoned = true;
                // Closes our side of the link at once, which ends the call that waits on it with an error.
                Status ignored;
                fb_cancel_operation(ignored, &call->handle, fb_cancel_abort);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<WatchedCall *> calls;
    WaitSign *sign = nullptr;
    std::thread::id signThread;
    /// While the thread sleeps: when it wakes by itself.
    WatchedCall::Clock::time_point wakingAt = never;
    std::thread thread;
};

Watchdog::Timing Watchdog::timing{.sign = 500ms, .limit = 20s};

WaitSign *GiveWaitSign(WaitSign *sign)
{
    return Watcher::Instance().Give(sign);
}

WatchedCall::WatchedCall(isc_db_handle handle, Patience patience) : handle(handle)
{
    Watcher::Instance().Begin(*this, patience);
}

bool WatchedCall::End()
{
    if (std::exchange(ended, true))
        return abandoned;
    if (WaitSign *sign = Watcher::Instance().End(*this))
        sign->Hide();
    return abandoned;
}

} // namespace firebird
