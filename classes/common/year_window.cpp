#include "classes/common/year_window.h"

YearWindow::YearWindow(QWidget *parent, const QString &caption) : TfmZyuFASDwg(parent, caption)
{
    cbAnniScolastici->OnChange.Add(this, &YearWindow::FollowSelectors);
    cbIstituti->OnChange.Add(this, &YearWindow::FollowSelectors);
}

void YearWindow::SupplyValidity(TZyFieldValue &values) const
{
    values.Add("dStart", GetSelectdAnsZyrosInizio());
    values.Add("dEnd", GetSelectdAnsZyrosFine());
}

void YearWindow::FormShow()
{
    TfmZyuFASDwg::FormShow();
    FollowSelectors();
}

/// Only a clerk who works in none of the listed institutes, as in an aggregate, gets to choose among them.
void YearWindow::FillcbIstituti()
{
    TfmZyuFASDwg::FillcbIstituti();
    const bool mustChoose = cbIstituti->currentIndex() < 0 && cbIstituti->count() > 0;
    if (mustChoose)
        cbIstituti->setCurrentIndex(0);
    xoaIstituto->setVisible(mustChoose);
}

void YearWindow::FollowSelectors()
{
    // The context year may lie outside the institute's life. The window then stays empty until a year is chosen.
    if (cbAnniScolastici->SelectedId())
        ShowClasses(GetSelectediAnsId(), GetSelectediDwgId());
}
