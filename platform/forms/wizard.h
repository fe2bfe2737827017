#pragma once

#include "platform/controls/action.h"
#include "platform/controls/lists.h"
#include "platform/forms/form.h"

#include <QLabel>
#include <QStackedWidget>

/// A dialog that leads through its pages one at a time; OK is on the last. Confirm and do the work in
/// `FormCloseQuery`, when `Result` is `mrOk`.
class TfmZyWizard : public TfmZyDialog
{
public:
    TfmZyWizard(QWidget *parent, const QString &caption);

    /// The pages to visit, by their position. Without a path the wizard visits them all.
    void SetActivePath(const QList<int> &pages);

    QStackedWidget *const pcMain;
    QPushButton *buPrior;
    QPushButton *buNext;

protected:
    /// Adds a page, and answers the layout to fill it through.
    QVBoxLayout *AddPage(const QString &name);
    /// Enables the buttons that suit the page. An override calls this first and then restricts them.
    virtual void CheckButtons();

    void FormShow() override;
    void FormActivate() override { CheckButtons(); }

private:
    void Step(int by);

    QList<int> path;
};

/// A line in bold, to head a part of a page.
QLabel *Heading(const QString &text);

struct SelectionButton
{
    QString name;
    QString caption; ///< empty for the image alone
    QString hint;
};

/// Gives a list the three actions, with their images and keys, that select all its items, none, and the others.
void AddSelectionActions(QWidget &list, const std::array<SelectionButton, 3> &buttons,
                         const std::array<std::function<void()>, 3> &operations);

/// A tool bar with the three buttons that tick all of a list's items, untick them all, and invert the ticks.
TZyToolBar *SelectionBar(const QString &name, TZyCheckList &list, const std::array<SelectionButton, 3> &buttons);
