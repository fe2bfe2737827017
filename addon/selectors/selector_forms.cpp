#include "addon/selectors/selector_forms.h"

#include "addon/selectors/selector_lists.h"
#include "platform/controls/appearance.h"
#include "platform/controls/widgets.h"
#include "platform/data/context.h"

TfmZyuFAnnoScol::TfmZyuFAnnoScol(QWidget *parent, const QString &caption)
    : TfmZyChildDB(parent, caption), xoaAnnoScolastico(new TZyToolBar(this, "xoaAnnoScolastico", "Anno Scolastico")),
      cbAnniScolastici(new TZyComboBox(this, "cbAnniScolastici"))
{
    cbAnniScolastici->setMinimumWidth(Scaled(121));
    AddSelector(xoaAnnoScolastico, "laAnnoScolastico", "&Anno Scolastico  ", cbAnniScolastici);
}

int TfmZyuFAnnoScol::GetSelectediAnsId() const
{
    const std::optional<int> id = cbAnniScolastici->SelectedId();
    if (!id)
        throw EZyException("Scegliere un anno scolastico.");
    return *id;
}

QDate TfmZyuFAnnoScol::GetSelectdAnsZyrosInizio() const
{
    return ToDate(GetValueTAns(GetSelectediAnsId(), "dAnsZyrosInizio"));
}

QDate TfmZyuFAnnoScol::GetSelectdAnsZyrosFine() const
{
    return ToDate(GetValueTAns(GetSelectediAnsId(), "dAnsZyrosFine"));
}

QVariant TfmZyuFAnnoScol::GetValueTAns(int iAnsId, const QString &fieldName)
{
    const auto year =
        SelectRow(*qqoZyGlobConn, "SELECT * FROM TAns_AnniScolast WHERE iAnsId = :iAnsId", {{"iAnsId", iAnsId}});
    return year ? (*year)[fieldName] : QVariant();
}

void TfmZyuFAnnoScol::FormShow()
{
    TfmZyChildDB::FormShow();
    FillcbAnniScolastici();
}

void TfmZyuFAnnoScol::FillcbAnniScolastici()
{
    FillSchoolYears(*cbAnniScolastici);
}

void TfmZyuFAnnoScol::AddSelector(TZyToolBar *bar, const QString &labelName, const QString &caption, TZyComboBox *list)
{
    QLabel *label = LabelFor(list, caption);
    label->setObjectName(labelName);
    // A caption without blanks at its end must not touch its list either.
    label->setContentsMargins(0, 0, Scaled(4), 0);
    bar->addWidget(label);
    bar->addWidget(list);
    ControlBar()->addWidget(bar);
    list->BeforeChange.Add(this, [this] { SettleEdits(); });
}

TfmZyuFASDwg::TfmZyuFASDwg(QWidget *parent, const QString &caption)
    : TfmZyuFAnnoScol(parent, caption), xoaIstituto(new TZyToolBar(this, "xoaIstituto")),
      cbIstituti(new TZyComboBox(this, "cbIstituti"))
{
    cbIstituti->setMinimumWidth(Scaled(280));
    AddSelector(xoaIstituto, "laIstituto", "Istituto  ", cbIstituti);
}

void TfmZyuFASDwg::FormShow()
{
    TfmZyuFAnnoScol::FormShow();
    FillcbIstituti();
}

void TfmZyuFASDwg::FillcbIstituti()
{
    FillInstitutes(*cbIstituti);
}
