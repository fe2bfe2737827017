#include "registry/filter/filter_wizard.h"

#include "platform/controls/cursor.h"
#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"
#include "registry/diagnostics/debug_info.h"
#include "registry/filter/filter_queries.h"
#include "registry/filter/school_tree_step.h"
#include "registry/filter/staff_steps.h"

#include <QPlainTextEdit>

namespace {

QString SelectFor(const FilterDraft &draft)
{
    if (draft.category == afi_CAG_Alunni)
        return draft.iASStart > 0 ? PupilsWithClassesSelect() : PupilsSelect();
    return draft.category == afi_CAG_Personale ? StaffSelect() : GeneralSelect();
}

} // namespace

TfmAnaFilter::TfmAnaFilter(QWidget *parent, TZySQLConnection &connection, TAnaFilterCAGs categories,
                           const SpecificsByCategory &specifics)
    : TfmWizard(parent, "Impostazione filtro sui dati anagrafici"),
      tsA(AddPage(new CategoryStep(connection, categories, specifics))), tsC(AddPage(new ConditionsStep)),
      tsTreeISC(AddPage(new SchoolTreeStep(connection))), tsA_other(AddPage(new BirthYearStep)),
      tsA_Anf(AddPage(new FinancialYearStep(connection))), TsPer(AddPage(new StaffStep(connection))),
      tsX(AddPage(new OrderStep)), tsZ(AddPage(new EndStep)), meDisplay(Named<QPlainTextEdit>("meDisplay", this)),
      buApply(buOk)
{
    SetSize(420, 370);
    meDisplay->setReadOnly(true);
    meDisplay->setFocusPolicy(Qt::NoFocus);
    meDisplay->setFixedHeight(7 * fontMetrics().lineSpacing());
    meDisplay->viewport()->setBackgroundRole(QPalette::Window);
    Body()->addWidget(meDisplay);
    OnDiagnosticClick(meDisplay->viewport(),
                      [this] { ZyMessageBox(drafts.back().conditions.join('\n'), mbInformation); });

    buApply->setObjectName("buApply");
    buApply->setText("&Applica");
    auto *xacAbort = new TZyAction(this, "xacAbort", {.caption = "Annulla", .shortcut = "Esc"}, [this] { reject(); });
    buCancel->setToolTip(xacAbort->toolTip());
}

void TfmAnaFilter::FormActivate()
{
    TfmWizard::FormActivate();
    StepPathReset();
    Step(+1);
}

bool TfmAnaFilter::FormCloseQuery()
{
    return Result() != mrOk || FilterApply();
}

void TfmAnaFilter::Step(int direction)
{
    Move(direction);
    while (CurrentPage().IsSkipped(drafts.back())) {
        // Going back over skipped steps may reach the start; from there the only way is forwards.
        direction = CurrentStep() == 0 ? +1 : direction;
        Move(direction);
    }
    if (&CurrentPage() == tsZ && drafts.back().options.Has(afdlgSkipEnd))
        SetModalResult(mrOk);
}

void TfmAnaFilter::Move(int direction)
{
    const WaitCursor hourglass;
    if (direction < 0) {
        drafts.pop_back();
    } else if (drafts.empty()) {
        drafts.emplace_back();
    } else {
        FilterDraft draft = drafts.back();
        CurrentPage().StepExit(draft);
        LayPath(draft);
        drafts.push_back(draft);
    }
    SetCurrentStep(CurrentStep() + direction);
    CurrentPage().StepEnter(drafts.back());
    ShowStep();
}

void TfmAnaFilter::StepPathReset()
{
    StepPathClear();
    StepPathPush(tsA);
    StepPathPush(tsC);
}

void TfmAnaFilter::LayPath(const FilterDraft &draft)
{
    const QMap<TAnaFilterCAG, QList<QWidget *>> conditionSteps = {
        {afi_CAG_Alunni, {tsTreeISC, tsA_other}},
        {afi_CAG_Tutori, {tsA_other}},
        {afi_CAG_Personale, {tsA_Anf, TsPer}},
    };
    StepPathReset();
    if (!draft.insertAllowed) {
        for (QWidget *page : conditionSteps[draft.category])
            StepPathPush(page);
    }
    StepPathPush(tsX);
    StepPathPush(tsZ);
}

void TfmAnaFilter::ShowStep()
{
    FilterDraft shown = drafts.back();
    if (!CurrentPage().label.isEmpty())
        shown.DisplaySet(CurrentPage().label, {});
    meDisplay->setPlainText(shown.description.join('\n'));

    const bool last = &CurrentPage() == tsZ;
    buApply->setEnabled(last);
    TryFocus(last ? buApply : FirstTabStop(&CurrentPage()));
    (last ? buApply : buNext)->setDefault(true);
}

bool TfmAnaFilter::FilterApply()
{
    const FilterDraft &draft = drafts.back();
    if (draft.category == afi_CAG_None)
        return false;
    Filtro = {.Categoria = draft.category,
              .FilterType = filterMany,
              .SQLSelect = SelectFor(draft) + ' ',
              .SQLWhere = draft.conditions.join(' ') + ' ' + draft.orderBy + ' ',
              .iASStart = draft.iASStart,
              .iASStop = draft.iASStart > 0 ? draft.iASStart + 1 : 0,
              .iClsId = draft.iClsId,
              .Descrizione = draft.description.join('\n'),
              .DenyActions = draft.insertAllowed ? TCfgDenyActions() : TCfgDenyActions{deaDenyAnaInsert}};
    return true;
}
