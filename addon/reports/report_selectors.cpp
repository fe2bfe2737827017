#include "addon/reports/report_selectors.h"

#include "addon/selectors/selector_lists.h"
#include "platform/controls/widgets.h"

TfmZyuSelRptAnnoScol::TfmZyuSelRptAnnoScol(QWidget *parent)
    : TfmZyMultiSelect(parent), cbAnniScolastici(new TZyComboBox(this, "cbAnniScolastici"))
{
    TopRow()->setObjectName("paAnnoScolastico");
    TopRow()->setAlignment(Qt::AlignLeft);
    AddLabelled(TopRow(), "&Anno scolastico", cbAnniScolastici)->setObjectName("laAnnoScolastico");
    cbAnniScolastici->OnChange.Add(this, [this] { xqcMultiSelect->Reopen({{"iAnsId", GetSelectediAnsId()}}); });
}

void TfmZyuSelRptAnnoScol::FormShow()
{
    TfmZyMultiSelect::FormShow();
    FillcbAnniScolastici();
}

void TfmZyuSelRptAnnoScol::FillcbAnniScolastici()
{
    FillSchoolYears(*cbAnniScolastici);
}

TfmZyuSelRptASDwg::TfmZyuSelRptASDwg(QWidget *parent)
    : TfmZyuSelRptAnnoScol(parent), cbIstituti(new TZyComboBox(this, "cbIstituti"))
{
    AddLabelled(TopRow(), "Istituto", cbIstituti)->setObjectName("laIstituto");
    cbIstituti->OnChange.Add(this, [this] { xqcMultiSelect->Reopen({{"iDwgId", GetSelectediDwgId()}}); });
}

void TfmZyuSelRptASDwg::FormShow()
{
    TfmZyuSelRptAnnoScol::FormShow();
    FillcbIstituti();
}

void TfmZyuSelRptASDwg::FillcbIstituti()
{
    FillInstitutes(*cbIstituti);
}
