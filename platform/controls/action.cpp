#include "platform/controls/action.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/idle.h"

#include <QApplication>
#include <QShortcutEvent>

namespace {

QAction *InnermostActionFor(const QKeySequence &keys)
{
    for (const QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        for (QAction *action : widget->actions()) {
            if (action->isEnabled() && action->shortcuts().contains(keys))
                return action;
        }
    }
    return nullptr;
}

} // namespace

TZyAction::TZyAction(QWidget *owner, const QString &name, const ActionLook &look, std::function<void()> execute)
    : QAction(look.caption, owner), execute(std::move(execute))
{
    setObjectName(name);
    if (!look.image.isEmpty())
        setIcon(StockImage(look.image));
    QString hint = look.hint.isEmpty() ? iconText() : look.hint;
    if (!look.shortcut.isEmpty()) {
        setShortcuts(QKeySequence::listFromString(look.shortcut));
        hint += QString(" (%1)").arg(shortcut().toString(QKeySequence::NativeText));
    }
    setToolTip(hint);
    setStatusTip(look.hint);
    setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(this);
    if (!look.shortcut.isEmpty())
        owner->installEventFilter(this);
    Connect(this, &QAction::triggered, this, [this] { Execute(); });
}

void TZyAction::EnabledWhen(std::function<bool()> value)
{
    if (!condition)
        OnIdle(this, [this] { Update(); });
    condition = std::move(value);
}

void TZyAction::SetLocked(bool value)
{
    locked = value;
    setVisible(!locked);
    setEnabled(!locked);
}

bool TZyAction::Execute()
{
    Update();
    if (!isEnabled())
        return false;
    execute();
    return true;
}

void TZyAction::Bind(QAbstractButton *button)
{
    button->setText(text());
    button->setEnabled(isEnabled());
    connect(this, &QAction::enabledChanged, button, &QWidget::setEnabled);
    Connect(button, &QAbstractButton::clicked, this, [this] { Execute(); });
}

bool TZyAction::event(QEvent *event)
{
    const auto *keys = event->type() == QEvent::Shortcut ? static_cast<QShortcutEvent *>(event) : nullptr;
    if (!keys)
        return QAction::event(event);
    // Qt offers us the keys pressed in a calendar or a list of proposals too. Esc there means the popup, not the edit.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        if (keys->key() == Qt::Key_Escape)
            return true;
    }
    if (!keys->isAmbiguous())
        return QAction::event(event);
    if (QAction *innermost = InnermostActionFor(keys->key()))
        innermost->trigger();
    return true;
}

/// Keys typed ahead during a slow save arrive with no idle moment between them. Were Ins still disabled then, the next
/// person's name would be typed over the one just saved.
bool TZyAction::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride)
        Guarded([this] { Update(); });
    return false;
}

void TZyAction::Update()
{
    if (condition)
        setEnabled(!locked && condition());
}

TZyToolBar::TZyToolBar(QWidget *parent, const QString &name, const QString &caption) : QToolBar(caption, parent)
{
    setObjectName(name);
    setIconSize({16, 16});
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
}
