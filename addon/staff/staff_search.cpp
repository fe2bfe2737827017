#include "addon/staff/staff_search.h"

#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

TfmZyuSearchPersonale::TfmZyuSearchPersonale(QWidget *parent)
    : TfmZySearch(parent), paFiltri(Named<QWidget>("paFiltri", this)),
      ckPersonaleAttivo(Named<QCheckBox>("ckPersonaleAttivo", "Personale attivo", paFiltri))
{
    (new QHBoxLayout(paFiltri))->addWidget(ckPersonaleAttivo);
    paFiltri->layout()->setContentsMargins(0, 0, 0, 0);
    FilterRow()->addWidget(paFiltri);
    Connect(ckPersonaleAttivo, &QCheckBox::clicked, this,
            [this] { SetPersonaleAttivo(ckPersonaleAttivo->isChecked()); });
}

void TfmZyuSearchPersonale::SetPersonaleAttivo(bool value)
{
    activeOnlyPreferred = value;
    ckPersonaleAttivo->setChecked(value);
    Filter();
}

void TfmZyuSearchPersonale::Filter()
{
    GetDataSet().SetFiltered(ckPersonaleAttivo->isChecked());
}

void TfmZyuSearchPersonale::FormShow()
{
    TfmZySearch::FormShow();
    const bool knowsActivity = GetDataSet().HasField("iStabPerID");
    paFiltri->setVisible(knowsActivity);
    if (!knowsActivity)
        return;

    GetDataSet().SetFilter("iStabPerID=1");
    SetPersonaleAttivo(activeOnlyPreferred);
    // Whoever the clerk is after may have left: the person already chosen, or the one whose name she has begun.
    if (!StartShown()) {
        ckPersonaleAttivo->toggle();
        Filter();
        if (!LocateStartKey())
            GetDataSet().First();
    }
}

bool TfmZyuSearchPersonale::StartShown()
{
    // What the clerk has typed replaces the choice that the lookup still holds.
    if (!StartText.isEmpty())
        return !GetDataSet().IsEmpty();
    return StartKey == -1 || LocateStartKey();
}
