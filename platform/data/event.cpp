#include "platform/data/event.h"

void RunAll(const std::vector<std::function<void()>> &steps)
{
    std::exception_ptr firstFailure;
    for (const auto &step : steps) {
        try {
            step();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void Notice::operator()() const
{
    std::vector<std::function<void()>> calls;
    calls.reserve(handlers.size());
    for (const Handler &each : handlers) {
        calls.emplace_back([each] {
            if (each.owner)
                each.call();
        });
    }
    RunAll(calls);
}
