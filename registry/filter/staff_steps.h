#pragma once

#include "registry/filter/filter_steps.h"

/// The financial year in which the staff may be paid. It becomes a condition only where the host asks for that.
class FinancialYearStep : public ListStep
{
public:
    explicit FinancialYearStep(TZySQLConnection &connection);

    void StepEnter(const FilterDraft &) override;
    bool IsSkipped(const FilterDraft &draft) const override { return draft.options.Has(afdlgSkipANF); }
    void StepExit(FilterDraft &draft) const override;
};

/// The staff of the clerk's own group of institutes, by surname, registry code and kind of post.
class StaffStep : public FilterStep
{
public:
    explicit StaffStep(TZySQLConnection &connection);

    void StepEnter(const FilterDraft &) override;
    void StepExit(FilterDraft &draft) const override;

private:
    void AddSurname(FilterDraft &draft) const;
    void AddCodeBounds(FilterDraft &draft) const;
    void AddPosts(FilterDraft &draft) const;

    TZySQLConnection &connection;
    QLineEdit *edCognome;
    QLineEdit *edMatrFrom;
    QLineEdit *edMatrTo;
    TZyComboBox *cbCatLiq;
    TZyComboBox *cbDocAta;
    TZyComboBox *cbQualif;
};
