#include "platform/controls/idle.h"

#include "platform/controls/guard.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

namespace {

struct Chore
{
    std::function<void()> work;
    bool running = false;
    bool failing = false;
};

/// Lives and dies with its owner, so that no code of an unloaded module is left behind.
class ChoreHolder : public QObject
{
public:
    using QObject::QObject;

    std::shared_ptr<Chore> chore = std::make_shared<Chore>();
};

std::vector<QPointer<ChoreHolder>> holders;

void Run(const std::shared_ptr<Chore> chore) // NOLINT(performance-unnecessary-value-param): outlives its holder
{
    // A chore that opened a dialog is still running when the dialog's own loop goes idle.
    if (chore->running)
        return;
    chore->running = true;
    try {
        chore->work();
        chore->failing = false;
    } catch (...) {
        // Told once: closing the message leads straight to the next idle moment.
        if (!std::exchange(chore->failing, true))
            ShowErrorLater(std::current_exception());
    }
    chore->running = false;
}

} // namespace

void OnIdle(QObject *owner, std::function<void()> work)
{
    [[maybe_unused]] static const auto hook =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, RunIdleWork);
    auto *holder = new ChoreHolder(owner);
    holder->chore->work = std::move(work);
    holders.emplace_back(holder);
}

void RunIdleWork()
{
    std::erase(holders, nullptr);
    for (const auto &holder : std::vector(holders)) {
        if (holder)
            Run(holder->chore);
    }
}
