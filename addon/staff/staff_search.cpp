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
    // The person already chosen may have left since. What the clerk has typed, though, hides rows on purpose.
    if (StartKey != -1 && StartText.isEmpty() && !LocateStartKey()) {
        ckPersonaleAttivo->toggle();
        Filter();
        LocateStartKey();
    }
}
