#include "platform/forms/child_form.h"

#include "platform/controls/action.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"
#include "platform/forms/workspace.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

TfmZyChildGen::TfmZyChildGen(QWidget *parent, const QString &caption)
    : TfmZyVuota(parent, caption), controlBar(new QHBoxLayout)
{
    layout()->setContentsMargins(6, 6, 6, 6);
    controlBar->setAlignment(Qt::AlignLeft);
    Body()->addLayout(controlBar);
}

void TfmZyChildGen::ShowAsChild(std::unique_ptr<TfmZyChildGen> form)
{
    form->setWindowFlags(Qt::Widget);
    // In the workspace first, so that a question asked while it shows has the main window to stand on.
    form->setParent(&Workspace::Instance());
    form->FormShow();
    TfmZyChildGen *shown = form.release();
    Workspace::Instance().Add(shown);
    shown->FormActivate();
}

void TfmZyChildGen::BringToFront()
{
    if (auto *tab = Enclosing<QMdiSubWindow>(parent()))
        Workspace::Instance().setActiveSubWindow(tab);
}

void TfmZyChildGen::reject()
{
    // Esc cancels an edit; one Esc too many must not close a window of the workspace.
    if (isWindow())
        TfmZyVuota::reject();
}

void TfmZyChildGen::FormShow()
{
    if (!isWindow())
        return;
    auto *close = Named<QPushButton>("buClose", "Chiudi", this);
    close->setAutoDefault(false);
    Connect(close, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    Body()->addWidget(close, 0, Qt::AlignRight);
    SetSize(600, 380);
}

void TfmZyChildGen::closeEvent(QCloseEvent *event)
{
    if (isWindow())
        TfmZyVuota::closeEvent(event);
    else
        event->setAccepted(RunClosing(mrCancel));
}

TfmZyChildDB::TfmZyChildDB(QWidget *parent, const QString &caption) : TfmZyChildGen(parent, caption)
{
    const auto step = [this](int by) { return [this, by] { StepFrame(Enclosing<TfrZyVuoto>(focusWidget()), by); }; };
    new TZyAction(this, "xacNextFrame", {.caption = "Riquadro successivo", .shortcut = "F11"}, step(+1));
    new TZyAction(this, "xacPriorFrame", {.caption = "Riquadro precedente", .shortcut = "Shift+F11"}, step(-1));
}

std::vector<TfrZyVuoto *> TfmZyChildDB::GetFrames() const
{
    std::vector<TfrZyVuoto *> frames;
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        auto *frame = dynamic_cast<TfrZyVuoto *>(widget);
        if (frame && Enclosing<TfmZyVuota>(frame) == this)
            frames.push_back(frame);
    }
    return frames;
}

void TfmZyChildDB::ChangeFrame(TfrZyVuoto *frame)
{
    Reveal(frame);
    frame->FocusFirstControl();
}

void TfmZyChildDB::FormActivate()
{
    if (!Enclosing<TfrZyVuoto>(focusWidget()))
        StepFrame(nullptr, +1);
}

void TfmZyChildDB::StepFrame(const TfrZyVuoto *from, int step)
{
    std::vector<TfrZyVuoto *> frames = GetFrames();
    std::erase_if(frames, [from](TfrZyVuoto *frame) { return frame != from && !frame->IsStopForFrameKeys(); });
    if (frames.empty())
        return;
    const auto count = std::ssize(frames);
    const auto at = std::ranges::find(frames, from) - frames.begin();
    ChangeFrame(frames[at == count ? 0 : (at + step + count) % count]);
}

void TfmZyChildDBAna::FrameLoopTerminated(TfrZyVuoto *frame)
{
    for (TfrZyVuoto *other : GetFrames()) {
        if (other != frame && CanFocus(other))
            return ChangeFrame(other);
    }
}
