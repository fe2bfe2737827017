#include "registry/filter/filter_steps.h"

#include "platform/controls/appearance.h"
#include "platform/controls/edits.h"
#include "platform/controls/widgets.h"
#include "registry/filter/filter_queries.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

const QString categoriesSql = R"(
    SELECT iCagId, sCagLDescZyros
    FROM TCag_AnaCateg
    WHERE dDelete IS NULL AND dEnd IS NULL AND iCagId IN (%1)
    ORDER BY iCagId)";

enum Conditions { noConditions, imposeConditions };

/// In the order of `AnaOrdersBy`.
const TAnaFilterSpecific orderOptions[] = {afdlgOrder_Nome, afdlgOrder_DN, afdlgOrder_CF, afdlgOrder_Code};

} // namespace

void FilterDraft::DisplaySet(const QString &name, const QString &value)
{
    const QString opening = name.toUpper() + '=';
    const auto named = [&](const QString &line) { return line.startsWith(opening); };
    description.erase(std::ranges::find_if(description, named), description.end());
    description << opening + value;
}

FilterStep::FilterStep(const QString &name) : column(new QVBoxLayout(this))
{
    setObjectName(name);
    column->setContentsMargins(0, 0, 0, 0);
}

ListStep::ListStep(const QString &name, TZySQLConnection &connection, const QString &prompt, const QString &gridName,
                   const GridColumn &shown)
    : FilterStep(name), rows(new TZyQueryCollection(this, "qcdAnaFilter"))
{
    rows->SetDBConnection(&connection);
    auto *source = new TZyDataSource(this, "xdsAnaFilter");
    auto *grid = new TZyDBGrid(this, gridName, *source);
    source->SetDataSet(rows);
    grid->SetColumns({shown});
    AddLabelled(column, prompt, grid);
}

OptionStep::OptionStep(const QString &name, const QString &groupName, const QString &title,
                       const QStringList &alternatives)
    : FilterStep(name), choice(new QButtonGroup(this))
{
    auto *group = Named<QGroupBox>(groupName, title, this);
    auto *buttons = new QVBoxLayout(group);
    for (int id = 0; const QString &caption : alternatives) {
        choice->addButton(new QRadioButton(caption, group), id);
        buttons->addWidget(choice->button(id++));
    }
    column->addWidget(group);
    column->addStretch();
}

void OptionStep::Propose(int alternative)
{
    choice->button(alternative)->setChecked(true);
    // The wizard focuses a page's first tab stop, and the arrow keys must start from the proposal.
    for (QAbstractButton *button : choice->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

CategoryStep::CategoryStep(TZySQLConnection &connection, TAnaFilterCAGs offered, SpecificsByCategory specifics)
    : ListStep("tsA", connection, "&Scegliere la categoria anagrafica:", "grCAG", {"sCagLDescZyros", "Categoria"}),
      specifics(std::move(specifics))
{
    label = "Categoria";
    QStringList keys{"0"};
    for (const TAnaFilterCAG category : allCategories) {
        if (category != afi_CAG_None && offered.Has(category)) {
            single = keys.size() == 1 ? category : afi_CAG_None;
            keys << QString::number(category);
        }
    }
    rows->SetCommandText(categoriesSql.arg(keys.join(',')));
}

bool CategoryStep::IsSkipped(const FilterDraft &) const
{
    return single != afi_CAG_None && !rows->IsEmpty() && !SpecificsOfCag(single).Has(afdlgNoSkipCAGChoose);
}

void CategoryStep::StepExit(FilterDraft &draft) const
{
    draft.category = static_cast<TAnaFilterCAG>(rows->AsInteger("iCagId"));
    draft.options = SpecificsOfCag(draft.category);
    draft.DisplaySet(label, rows->AsString("sCagLDescZyros"));
}

TAnaFilterSpecifics CategoryStep::SpecificsOfCag(TAnaFilterCAG category) const
{
    return specifics.contains(category) ? specifics.at(category) : TAnaFilterSpecifics();
}

ConditionsStep::ConditionsStep()
    : OptionStep("tsC", "rgCanInsert", "Condizioni del filtro: ",
                 {"Nessuna condizione   (ammesso l'inserimento di nuovi soggetti)",
                  "Imponi condizioni   (non ammesso inserimento di nuovi soggetti)"})
{
}

void ConditionsStep::StepEnter(const FilterDraft &draft)
{
    const bool none = draft.options.Has(afdlgInsYES) && !draft.options.Has(afdlgInsNO);
    Propose(none ? noConditions : imposeConditions);
}

void ConditionsStep::StepExit(FilterDraft &draft) const
{
    draft.insertAllowed = choice->checkedId() == noConditions;
    draft.conditions << AnaFilters[byCategory].arg(int{draft.category});
}

BirthYearStep::BirthYearStep()
    : FilterStep("tsA_other"), cbBYop(new TZyComboBox(this, "cbBYop")), mdBY(Named<QLineEdit>("mdBY", "2000", this))
{
    label = "Anno di nascita";
    cbBYop->addItems({"TUTTI", "<", "<=", "=", ">", ">="});
    cbBYop->OnChange.Add(this, [this] { mdBY->setEnabled(cbBYop->currentIndex() > 0); });
    mdBY->setEnabled(false);
    LimitToDigits(*mdBY, 4);
    mdBY->setMaximumWidth(Scaled(60));

    auto *group = new QGroupBox("Anno di nascita: ", this);
    auto *row = new QHBoxLayout(group);
    row->addWidget(cbBYop);
    row->addWidget(mdBY);
    row->addStretch();
    column->addWidget(group);
    column->addStretch();
}

void BirthYearStep::StepExit(FilterDraft &draft) const
{
    const QString comparison = cbBYop->currentText();
    const QString year = mdBY->text();
    if (cbBYop->currentIndex() == 0) {
        draft.DisplaySet(label, comparison);
    } else if (year.isEmpty()) {
        draft.DisplaySet(label, {});
    } else {
        draft.conditions << AnaFilters[byBirthYear].arg(comparison).arg(year.toInt());
        draft.DisplaySet(label, QString(" (%1 %2)").arg(comparison, year));
    }
}

OrderStep::OrderStep()
    : OptionStep("tsX", "rgOrder",
                 "Ordina per: ", {"Cognome e nome", "Data di nascita", "Codice fiscale", "Codice anagrafico"})
{
}

void OrderStep::StepEnter(const FilterDraft &draft)
{
    const auto *proposed = std::ranges::find_if(orderOptions, [&](auto option) { return draft.options.Has(option); });
    Propose(proposed == std::end(orderOptions) ? 0 : static_cast<int>(proposed - orderOptions));
}

void OrderStep::StepExit(FilterDraft &draft) const
{
    draft.DisplaySet("Inserimento", draft.insertAllowed ? "consentito" : "non consentito");
    draft.orderBy = " ORDER BY " + AnaOrdersBy.at(choice->checkedId());
}

EndStep::EndStep() : FilterStep("tsZ")
{
    auto *picture = new QLabel(this);
    picture->setPixmap(StockImage("view-filter").pixmap(Scaled(96)));
    column->addWidget(picture, 1, Qt::AlignCenter);
}
