#pragma once

#include "registry/filter/filter_steps.h"
#include "registry/filter/step_wizard.h"

class QPlainTextEdit;

/// Asks the clerk which subjects a registry window is to list.
///
/// Each step starts from a draft and hands the next one a copy with its own choice added. Going back drops the later
/// drafts, so nothing that was chosen there can linger in the filter or in its description.
class TfmAnaFilter : public TfmWizard
{
public:
    TfmAnaFilter(QWidget *parent, TZySQLConnection &connection, TAnaFilterCAGs categories,
                 const SpecificsByCategory &specifics);

    /// The category whose help suits the wizard: the one offered, or none when there are several.
    TAnaFilterCAG HelpCag() const { return tsA->Single(); }

    /// Empty unless `ShowModal` has answered `mrOk`.
    TAnaFilter Filtro;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void Step(int direction) override;

private:
    FilterStep &CurrentPage() const { return *static_cast<FilterStep *>(pcSteps->currentWidget()); }
    void Move(int direction);
    void StepPathReset();
    void LayPath(const FilterDraft &draft);
    void ShowStep();
    bool FilterApply();

    CategoryStep *tsA;
    FilterStep *tsC;
    FilterStep *tsTreeISC;
    FilterStep *tsA_other;
    FilterStep *tsA_Anf;
    FilterStep *TsPer;
    FilterStep *tsX;
    FilterStep *tsZ;
    QPlainTextEdit *meDisplay;
    QPushButton *buApply;

    std::vector<FilterDraft> drafts; ///< what each step up to the current one started from
};
