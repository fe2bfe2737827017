#include "registry/filter/staff_steps.h"

#include "platform/controls/edits.h"
#include "platform/controls/widgets.h"
#include "platform/people/names.h"
#include "registry/data/query_support.h"
#include "registry/filter/filter_queries.h"
#include "registry/subject/save_rules.h"

#include <QFormLayout>
#include <QGroupBox>

namespace {

const auto financialYearsSql = R"(
    SELECT iAnfId, iAnfValore
    FROM TAnf_AnniFinanz
    WHERE iAnfValore <= 2 + EXTRACT(YEAR FROM CURRENT_DATE)
    ORDER BY iAnfValore DESC)";

QHBoxLayout *AddGroup(QBoxLayout *column, const QString &title)
{
    auto *group = new QGroupBox(title);
    column->addWidget(group);
    return new QHBoxLayout(group);
}

} // namespace

FinancialYearStep::FinancialYearStep(TZySQLConnection &connection)
    : ListStep("tsA_Anf", connection, "Scegliere l'anno &finanziario", "grANF", {"iAnfValore", "Anno Finanzario"})
{
    label = "Anno Finanziario";
    rows->SetCommandText(financialYearsSql);
}

void FinancialYearStep::StepEnter(const FilterDraft &)
{
    rows->Reopen();
    rows->Locate({{"iAnfId", xgvmGlobalVar.GetValues(ZYUP_AnfId)}});
}

void FinancialYearStep::StepExit(FilterDraft &draft) const
{
    // Unseen, the step can only stand for the year that the clerk works in, not for the first of the list.
    const bool chosen = !IsSkipped(draft) || rows->AsInteger("iAnfId") == xgvmGlobalVar.GetValues(ZYUP_AnfId).toInt();
    draft.iAnfId = chosen ? rows->AsInteger("iAnfId") : -1;
    draft.DisplaySet(label, chosen ? rows->AsString("iAnfValore") : QString());
}

StaffStep::StaffStep(TZySQLConnection &connection)
    : FilterStep("TsPer"), connection(connection), edCognome(Named<QLineEdit>("edCognome", this)),
      edMatrFrom(Named<QLineEdit>("edMatrFrom", this)), edMatrTo(Named<QLineEdit>("edMatrTo", this)),
      cbCatLiq(new TZyComboBox(this, "cbCatLiq")), cbDocAta(new TZyComboBox(this, "cbDocAta")),
      cbQualif(new TZyComboBox(this, "cbQualif"))
{
    AddLabelled(AddGroup(column, "Cognome"), "Inizia per", edCognome);

    QHBoxLayout *codes = AddGroup(column, "Codice Anagrafico");
    AddLabelled(codes, "Da:", edMatrFrom);
    AddLabelled(codes, "a:", edMatrTo);
    LimitToCharacters(*edMatrFrom, 10);
    LimitToCharacters(*edMatrTo, 10);

    auto *posts = new QFormLayout;
    posts->addRow("Categoria", cbCatLiq);
    posts->addRow("Docente / Ata", cbDocAta);
    posts->addRow("Qualifica", cbQualif);
    column->addLayout(posts);
    column->addStretch();
}

void StaffStep::StepEnter(const FilterDraft &)
{
    LoadEnumValues(connection, *cbCatLiq, "SELECT iCalId, sCalSDesc FROM TCal_CatLiquid ORDER BY iCalZyrosCode");
    LoadEnumValues(connection, *cbQualif, "SELECT iQuapId, sQuapLDesc FROM TQuap_QualPers ORDER BY iQuapUserCode");
    LoadEnumValues(connection, *cbDocAta, "SELECT iDctId, sDctLDesc FROM TDct_DocenteAta ORDER BY iDctCodice");
    for (TZyComboBox *list : {cbCatLiq, cbQualif, cbDocAta})
        list->insertItem(0, ""); // takes a choice back
}

void StaffStep::StepExit(FilterDraft &draft) const
{
    AddSurname(draft);
    AddCodeBounds(draft);
    AddPosts(draft);
    if (draft.options.Has(afdlgFltAnf) && draft.iAnfId > 0)
        draft.conditions << AnaFilters[byFinancialYear].arg(draft.iAnfId);
    // A clerk who works in no institute sees the staff of all of them.
    if (const QVariant institute = StaffInstitute(); !institute.isNull())
        draft.conditions << AnaFilters[byAggregateInstitute].arg(institute.toInt());
}

void StaffStep::AddSurname(FilterDraft &draft) const
{
    // As names are stored: a blank at the end would find nobody.
    const QString surname = CleanName(edCognome->text());
    if (surname.isEmpty())
        return;
    draft.conditions << AnaFilters[bySurname].arg(QuotedStr(surname + '%'));
    draft.DisplaySet("Cognome", "Inizia per " + surname);
}

void StaffStep::AddCodeBounds(FilterDraft &draft) const
{
    for (const auto &[edit, condition, sign] : {std::tuple(edMatrFrom, fromCode, " >="), {edMatrTo, upToCode, " <="}}) {
        if (const QString bound = edit->text().trimmed(); !bound.isEmpty()) {
            draft.conditions << AnaFilters[condition].arg(StrConv_apice2(PaddedCode(bound)));
            draft.DisplaySet("Matricola", sign + bound);
        }
    }
}

void StaffStep::AddPosts(FilterDraft &draft) const
{
    const std::tuple<TZyComboBox *, FilterCondition, QString> posts[] = {
        {cbCatLiq, byPayrollCategory, "Cat. Liquidazione"},
        {cbQualif, byQualification, "Qualif. Personale"},
        {cbDocAta, byStaffKind, "Tipo "},
    };
    for (const auto &[list, condition, name] : posts) {
        if (const int key = list->SelectedId().value_or(0); key > 0) {
            draft.conditions << AnaFilters[condition].arg(key);
            draft.DisplaySet(name, list->currentText());
        }
    }
}
