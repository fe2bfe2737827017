#include "addon/reports/report_selectors.h"

#include "addon/selectors/selector_lists.h"
#include "platform/controls/appearance.h"
#include "platform/controls/widgets.h"

TfmZyuSelRptAnnoScol::TfmZyuSelRptAnnoScol(QWidget *parent)
    : TfmZyMultiSelect(parent), paAnnoScolastico(Named<QWidget>("paAnnoScolastico", this)),
      cbAnniScolastici(new TZyComboBox(this, "cbAnniScolastici"))
{
    auto *row = new QHBoxLayout(paAnnoScolastico);
    row->setContentsMargins(0, 0, 0, 0);
    paAnnoScolastico->setMinimumHeight(Scaled(29));
    TopRow()->addWidget(paAnnoScolastico);
    row->addStretch(1); // the year keeps to the right
    AddLabelled(row, "&Anno scolastico", cbAnniScolastici)->setObjectName("laAnnoScolastico");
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
    // The institute takes the room that the year leaves, on the left.
    auto *row = static_cast<QHBoxLayout *>(paAnnoScolastico->layout());
    delete row->takeAt(0);
    QLabel *laIstituto = LabelFor(cbIstituti, "Istituto");
    laIstituto->setObjectName("laIstituto");
    row->insertWidget(0, laIstituto);
    row->insertWidget(1, cbIstituti, 1);
    row->insertSpacing(2, Scaled(12));
    setTabOrder(cbIstituti, cbAnniScolastici);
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
