#include "platform/forms/frame.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

#include <QApplication>
#include <QStackedWidget>

namespace {

TfmZyVuota &FormOf(QWidget *parent)
{
    auto *form = Enclosing<TfmZyVuota>(parent);
    if (!form)
        throw EZyInternalError("Un riquadro deve appartenere a una finestra.");
    return *form;
}

} // namespace

TfrZyVuoto::TfrZyVuoto(QWidget *parent, const QString &hint)
    : QWidget(parent), form(FormOf(parent)), title(new QLabel(hint, this)), contextBar(new QHBoxLayout),
      body(new QVBoxLayout(this))
{
    SetBold(title);
    title->setTextFormat(Qt::PlainText);
    title->setContentsMargins(2, 0, 6, 0);
    contextBar->addWidget(title);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    body->addLayout(contextBar);

    // Queued, because the focus also moves while windows are being destroyed and in the middle of a click.
    const auto focusMoved = [this] { Guarded([this] { FocusMoved(QApplication::focusWidget()); }); };
    connect(qApp, &QApplication::focusChanged, this, focusMoved, Qt::QueuedConnection);
}

void TfrZyVuoto::FocusFirstControl()
{
    TryFocus(FirstTabStop(this));
}

bool TfrZyVuoto::IsStopForFrameKeys()
{
    const bool onTurnedPage = dynamic_cast<QStackedWidget *>(parent()) != nullptr;
    return (!isHidden() || onTurnedPage) && isEnabled() && !Enclosing<TfrZyVuoto>(parent());
}

QMenu *TfrZyVuoto::AddMenu(const QString &name, const QString &caption)
{
    auto *menu = Named<QMenu>(name, caption, this);
    menus << menu;
    return menu;
}

void TfrZyVuoto::FrameEnter()
{
    SetTextColor(title, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

void TfrZyVuoto::FrameExit()
{
    title->setPalette({});
}

void TfrZyVuoto::FocusMoved(const QWidget *now)
{
    // A menu, a dialog or another window borrows the focus; the clerk has not left the frame.
    if (!now || !form.isAncestorOf(now) || isAncestorOf(now) == entered)
        return;
    entered = !entered;
    if (entered)
        FrameEnter();
    else
        FrameExit();
}

TfrZyBase::TfrZyBase(QWidget *parent, const QString &hint)
    : TfrZyVuoto(parent, hint), xoaCustom(new TZyToolBar(this, "xoaCustom"))
{
    ContextBar()->addWidget(xoaCustom, 1);
}

void TfrZyBase::resizeEvent(QResizeEvent *event)
{
    TfrZyVuoto::resizeEvent(event);
    // Captions beside the images for as long as every button still fits.
    xoaCustom->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ContextBar()->invalidate();
    if (ContextBar()->sizeHint().width() > width())
        xoaCustom->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QWidget *FirstTabStop(const QWidget *container)
{
    return NextTabStop(container, container->window());
}

QWidget *LastTabStop(const QWidget *container)
{
    QWidget *last = nullptr;
    for (QWidget *stop = FirstTabStop(container); stop; stop = NextTabStop(container, stop))
        last = stop;
    return last;
}

QWidget *NextTabStop(const QWidget *container, const QWidget *from)
{
    const QWidget *end = container->window();
    for (QWidget *widget = from->nextInFocusChain(); widget != end; widget = widget->nextInFocusChain()) {
        const bool stops = (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
        if (stops && container->isAncestorOf(widget) && CanFocus(widget))
            return widget;
    }
    return nullptr;
}
