#pragma once

#include "platform/controls/action.h"
#include "platform/forms/form.h"

#include <QLabel>
#include <QMenu>

/// A titled part of a form. Its parent must be the form, or already stand in it.
class TfrZyVuoto : public QWidget
{
public:
    TfrZyVuoto(QWidget *parent, const QString &hint);

    TfmZyVuota &Form() const { return form; }
    QString Hint() const { return title->text(); }
    void SetHint(const QString &hint) { title->setText(hint); }
    /// Shows or hides the title, which a frame that fills its window can do without.
    void SetContextBarVisible(bool visible) { title->setVisible(visible); }

    /// The menus that the main window offers while the clerk works in this frame.
    const QList<QPointer<QMenu>> &Menus() const { return menus; }
    virtual void FocusFirstControl();
    /// Whether F11 stops here: not in a hidden frame, nor in one inside another.
    bool IsStopForFrameKeys();

protected:
    /// The row that begins with the title. What is added to it stands at its right end.
    QHBoxLayout *ContextBar() const { return contextBar; }
    QVBoxLayout *Body() const { return body; }
    QMenu *AddMenu(const QString &name, const QString &caption);

    virtual void FrameEnter();
    virtual void FrameExit();

private:
    void FocusMoved(const QWidget *now);

    TfmZyVuota &form;
    QLabel *title;
    QHBoxLayout *contextBar;
    QVBoxLayout *body;
    QList<QPointer<QMenu>> menus;
    bool entered = false;
};

/// A frame with a tool bar.
class TfrZyBase : public TfrZyVuoto
{
public:
    TfrZyBase(QWidget *parent, const QString &hint);

    TZyToolBar *const xoaCustom;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

/// The first widget inside `container` that Tab would stop at; null when there is none.
QWidget *FirstTabStop(const QWidget *container);
QWidget *LastTabStop(const QWidget *container);
/// The first from that widget on.
QWidget *NextTabStop(const QWidget *container, const QWidget *from);
