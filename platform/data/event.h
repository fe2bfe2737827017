#pragma once

#include <QPointer>

#include <functional>
#include <vector>

/// Calls its handlers in the order they were added. Unlike a Qt signal it lets an exception through to whoever
/// raised the event, so a handler can refuse the operation. A handler ends with its owner.
template <class... Args>
class Event
{
public:
    void Add(const QObject *owner, std::function<void(Args...)> handler)
    {
        std::erase_if(handlers, [](const Handler &each) { return each.owner.isNull(); });
        handlers.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner *owner, Method method)
    {
        Add(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    void Remove(const QObject *owner)
    {
        std::erase_if(handlers, [owner](const Handler &each) { return each.owner == owner; });
    }

    bool HasHandlers() const
    {
        return std::ranges::any_of(handlers, [](const Handler &each) { return !each.owner.isNull(); });
    }

    void operator()(Args... args) const
    {
        // A copy, since a handler may add and remove handlers.
        for (const Handler &each : std::vector<Handler>(handlers)) {
            if (each.owner)
                each.call(args...);
        }
    }

private:
    struct Handler
    {
        QPointer<const QObject> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers;
};
