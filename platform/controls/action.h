#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QToolBar>

#include <functional>

struct ActionLook
{
    QString caption;
    QString hint;
    QString image;    ///< for `StockImage`
    QString shortcut; ///< such as "Ctrl+Shift+F"; alternatives are separated by "; "
};

/// A command of a frame or a form. Its shortcut works while the focus is inside its owner; where two owners use the
/// same keys, the innermost wins.
class TZyAction : public QAction
{
public:
    TZyAction(QWidget *owner, const QString &name, const ActionLook &look, std::function<void()> execute);

    /// Keeps the action enabled exactly while the condition holds. It is asked whenever the program is idle.
    void EnabledWhen(std::function<bool()> condition);

    /// A locked action is hidden and disabled, whatever its condition says.
    void SetLocked(bool value);
    bool Locked() const { return locked; }

    /// Runs the action if it is enabled, and answers whether it was. Unlike `trigger`, it lets an error through.
    bool Execute();

    /// Has a button take the action's caption, run it, and be enabled when it is.
    void Bind(QAbstractButton *button);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *owner, QEvent *event) override;

private:
    void Update();

    std::function<void()> execute;
    std::function<bool()> condition;
    bool locked = false;
};

/// A flat row of action buttons. A button shows its caption beside its image unless its action has low priority.
class TZyToolBar : public QToolBar
{
public:
    TZyToolBar(QWidget *parent, const QString &name, const QString &caption = {});
};
