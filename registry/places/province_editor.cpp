#include "registry/places/province_editor.h"

#include "platform/controls/widgets.h"

TfrProvincie::TfrProvincie(QWidget *parent) : TfrZyDBRWGrid(parent, "Provincie")
{
    SetContextBarVisible(false);
    SetColumns({{"sProDesc", "Provincia", 236}, {"sProSigla", "Sigla", 119}});

    auto page = DetailPage();
    for (TZyDBEdit *edit :
         {page.Text("xedDescrizione", "Descrizione", "sProDesc"), page.Text("xedSigla", "Sigla", "sProSigla"),
          page.Text("xedISTAT", "Codice ISTAT", "sProIstat")}) {
        edit->SetUpperCase();
        edit->SetGreyed();
    }
}

TfmQreProvincie::TfmQreProvincie(QWidget *parent) : TfmZyDialog(parent, "Provincie")
{
    auto *qquMain = new TZyQueryCollection(
        this, "qquMain", "SELECT iProId, sProDesc, sProSigla, sProIstat, iLocked FROM TPro_Province ORDER BY sProDesc");
    qquMain->AutoBuildSQL = true;

    auto *frProvincie = Named<TfrProvincie>("frProvincie", this);
    frProvincie->SetDataSet(qquMain);
    Body()->addWidget(frProvincie);
    SetSize(480, 360);
    qquMain->Open();
    frProvincie->FocusFirstControl();
}
