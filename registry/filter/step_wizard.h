#pragma once

#include "platform/controls/action.h"
#include "platform/forms/form.h"

#include <QStackedWidget>

/// A dialog that leads along a path of pages, which may be laid anew on the way.
class TfmWizard : public TfmZyDialog
{
public:
    TfmWizard(QWidget *parent, const QString &caption);

protected:
    /// A page is on no path until it is put on one.
    template <class Page>
    Page *AddPage(Page *page)
    {
        pcSteps->addWidget(page);
        return page;
    }
    void StepPathClear() { path.clear(); }
    void StepPathPush(QWidget *page) { path << page; }
    virtual int GetStepsCount() const { return static_cast<int>(path.size()); }

    /// A position in the path; -1 before the first step.
    int CurrentStep() const { return current; }
    /// A position outside the path leaves the step as it is.
    void SetCurrentStep(int index);
    /// The clerk asks for the next step (+1) or the previous one (-1).
    virtual void Step(int direction) { SetCurrentStep(current + direction); }

    QStackedWidget *const pcSteps;
    TZyAction *const xacStepPrior;
    TZyAction *const xacStepNext;
    QPushButton *const buPrior;
    QPushButton *const buNext;

private:
    QList<QWidget *> path;
    int current = -1;
};
