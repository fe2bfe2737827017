#pragma once

#include "platform/forms/search_form.h"

#include <QCheckBox>

/// Searches the schools of one province at a time, and leads to the dialog that edits them.
///
/// The caller's statement selects iScuId and iProId, and takes the parameter iProId. If it selects dEnd too, schools
/// that have closed are hidden, or shown in grey.
class TfmZyuSearchSchool : public TfmZySearch
{
public:
    explicit TfmZyuSearchSchool(QWidget *parent);

    void FormCreate() override;
    /// An id that is not positive stands for the province of the institute's main site.
    void SetProvinciaId(int id);

protected:
    void FormShow() override;
    void FormActivate() override;
    void grSearchDrawColumnCell(GridCell &cell) override;

private:
    static int GetDefaultProvinciaId(int iDwgId);
    void RefreshProvince(int id);
    void ckScuoleAttiveClick();
    void SchoolsEditTab(TfmZyVuota &editor);

    TZyComboBox *cbProvince;
    QCheckBox *ckScuoleAttive;
    int province = -1;
};
