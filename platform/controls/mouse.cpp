#include "platform/controls/mouse.h"

#include "platform/controls/guard.h"

#include <QMouseEvent>

namespace {

struct Gesture
{
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
};

class GestureWatcher : public QObject
{
public:
    GestureWatcher(QWidget *widget, Gesture gesture, std::function<void()> handler)
        : QObject(widget), gesture(gesture), handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto *click = event->type() == gesture.type ? static_cast<QMouseEvent *>(event) : nullptr;
        if (!click || click->button() != gesture.button || click->modifiers() != gesture.keys)
            return false;
        event->accept();
        Guarded(handler);
        return true;
    }

private:
    Gesture gesture;
    std::function<void()> handler;
};

} // namespace

void OnClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers keys, std::function<void()> handler)
{
    new GestureWatcher(widget, {QEvent::MouseButtonPress, button, keys}, std::move(handler));
}

void OnDoubleClick(QWidget *widget, std::function<void()> handler)
{
    new GestureWatcher(widget, {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier}, std::move(handler));
}
