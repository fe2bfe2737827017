#pragma once

#include "registry/filter/filter_steps.h"

/// The pupils enrolled in a school year: all of them, or those of one institute, site or class.
class SchoolTreeStep : public FilterStep
{
public:
    explicit SchoolTreeStep(TZySQLConnection &connection);

    void StepEnter(const FilterDraft &) override;
    void StepExit(FilterDraft &draft) const override;

private:
    void LoadISeClaTree();
    void SelectContextInstitute();
    void ShowNodeInfo() const;

    TZySQLConnection &connection;
    TZyComboBox *cbAS;
    QTreeWidget *tvISeCla;
};
