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

protected:
    struct Handler
    {
        QPointer<const QObject> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers;
};

/// Runs every step, also after one has failed, and then raises the first failure.
void RunAll(const std::vector<std::function<void()>> &steps);

/// An event that tells of what has happened already, and so cannot be refused. A handler that fails does not keep the
/// news from the others: they would go on showing the former row, and what is typed there would land in the new one.
class Notice : public Event<>
{
public:
    void operator()() const;
};
