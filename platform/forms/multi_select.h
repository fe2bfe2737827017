#pragma once

#include "platform/controls/lists.h"
#include "platform/data/data_set.h"
#include "platform/forms/form.h"

/// Lets the clerk tick the rows that a report is to print. Whoever opens it gives `xqcMultiSelect` its SELECT: the key
/// first, then the columns that make up a row's text.
class TfmZyMultiSelect : public TfmZyDialog
{
public:
    explicit TfmZyMultiSelect(QWidget *parent);

    std::vector<TZyCheckList::Item> Selection() const { return clMultiSelect->CheckedItems(); }

    TZyDataSet *const xqcMultiSelect;

protected:
    /// A row above the list, for a subclass's selectors.
    QHBoxLayout *TopRow() const { return topRow; }

    void FormShow() override;

private:
    void ListRows();

    QHBoxLayout *topRow;
    TZyCheckList *clMultiSelect;
};
