#include "registry/filter/step_wizard.h"

#include "platform/controls/widgets.h"

TfmWizard::TfmWizard(QWidget *parent, const QString &caption)
    : TfmZyDialog(parent, caption), pcSteps(Named<QStackedWidget>("pcSteps", this)),
      xacStepPrior(
          new TZyAction(this, "xacStepPrior", {"Indietro", "Passo precedente", "", "Ctrl+Left"}, [this] { Step(-1); })),
      xacStepNext(
          new TZyAction(this, "xacStepNext", {"Avanti", "Passo successivo", "", "Ctrl+Right"}, [this] { Step(+1); })),
      buPrior(AddButton("buPrior", "< Indietro", [this] { xacStepPrior->Execute(); })),
      buNext(AddButton("buNext", "Avanti >", [this] { xacStepNext->Execute(); }))
{
    Body()->addWidget(pcSteps, 1);
    buOk->setText("Fine");
    for (const auto &[button, action] : {std::pair(buPrior, xacStepPrior), {buNext, xacStepNext}}) {
        button->setToolTip(action->toolTip());
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    }
}

void TfmWizard::SetCurrentStep(int index)
{
    if (index >= 0 && index < GetStepsCount()) {
        current = index;
        pcSteps->setCurrentWidget(path[current]);
    }
    xacStepPrior->setEnabled(current > 0);
    xacStepNext->setEnabled(current < GetStepsCount() - 1);
}
