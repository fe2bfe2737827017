#pragma once

#include "platform/forms/multi_select.h"

/// Chooses a report's rows within a school year. The selection's SELECT takes the parameter iAnsId.
class TfmZyuSelRptAnnoScol : public TfmZyMultiSelect
{
public:
    explicit TfmZyuSelRptAnnoScol(QWidget *parent);

    /// 0 when no year is selected.
    int GetSelectediAnsId() const { return cbAnniScolastici->SelectedId().value_or(0); }

protected:
    void FormShow() override;
    virtual void FillcbAnniScolastici();

    /// The bar above the list that holds the selectors.
    QWidget *const paAnnoScolastico;
    TZyComboBox *const cbAnniScolastici;
};

/// Chooses them within an institute too. The SELECT also takes iDwgId.
class TfmZyuSelRptASDwg : public TfmZyuSelRptAnnoScol
{
public:
    explicit TfmZyuSelRptASDwg(QWidget *parent);

    /// 0 when no institute is selected.
    int GetSelectediDwgId() const { return cbIstituti->SelectedId().value_or(0); }

protected:
    void FormShow() override;
    virtual void FillcbIstituti();

private:
    TZyComboBox *cbIstituti;
};
