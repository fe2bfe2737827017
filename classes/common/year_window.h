#pragma once

#include "addon/selectors/selector_forms.h"
#include "platform/db/values.h"

/// The base of the two windows that list the classes of one institute in one school year.
class YearWindow : public TfmZyuFASDwg
{
public:
    YearWindow(QWidget *parent, const QString &caption);

    /// Makes a new row belong to the selected year, by giving it that year's window as dStart and dEnd.
    void SupplyValidity(TZyFieldValue &values) const;

protected:
    void FormShow() override;
    void FillcbIstituti() override;

    /// Lists what belongs to this year and this institute.
    virtual void ShowClasses(int iAnsId, int iDwgId) = 0;
    void FollowSelectors();
};
