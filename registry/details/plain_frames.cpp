#include "registry/details/plain_frames.h"

#include "platform/controls/widgets.h"
#include "platform/forms/additional_fields.h"

TfrAnaCAg::TfrAnaCAg(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrAnaCAg), "Categorie", &TdmModAnaDB::xqcAnaCAg)
{
    SetColumns({{"sCagSDescZyros", "Categoria anagrafica", 200}, {"sAnaCagCode", "Codice anagrafico"}});
    xacEdit->SetLocked(true);
    xdsMain->SetAutoEdit(false);

    auto page = DetailPage();
    // Nobody is made a beneficiary here.
    page.Lookup("xdlCategoria", "Categoria anagrafica",
                {.list = "SELECT iCagId, sCagSDescZyros FROM TCag_AnaCateg WHERE iCagId <> 4 AND ##WHERE##",
                 .key = "iCagId",
                 .shows = "sCagSDescZyros",
                 .columns = {{1, "Categoria anagrafica"}},
                 .width = 450});
    auto *xdeCodice = page.Text("xdeCodice", "Codice anagrafico", "sAnaCagCode");
    xdeCodice->SetReadOnly(true);
    xdeCodice->SetWidth(100);
}

TfrQreAnaCitt::TfrQreAnaCitt(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrQreAnaCitt), "Cittadinanze", &TdmModAnaDB::xqcAnaCitt)
{
    SetColumns({{"sStaCittLDesc", "Cittadinanza", 400}});
    DetailPage().Lookup("xdlCittadinanza", "Cittadinanza",
                        {.list = "SELECT iStaId, sStaCittLDesc FROM TSta_Stati WHERE ##WHERE##",
                         .key = "iStaId",
                         .shows = "sStaCittLDesc",
                         .columns = {{1, "Cittadinanza", 400}}});
}

TfrQreAnaFigliRO::TfrQreAnaFigliRO(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrQreAnaFigliRO), "Figli", &TdmModAnaDB::xqcAnaSons)
{
    SetColumns({{"sAnaCagCode", "Matricola", 100},
                {"sAnaNomeCogn", "Cognome e Nome", 200},
                {"dAnaNascita", "Data di nascita", 80}});
    for (TZyAction *action : {xacInsert, xacDelete, xacEdit, xacPost, xacCancel})
        action->SetLocked(true);
    HideTabs();
}

TfrAnaCA::TfrAnaCA(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrAnaCA), "Campi aggiuntivi", &TdmModAnaDB::xqcAnaCA)
{
    DetailPage().AddWide(Named<TfrZyCampiAgg>("frCampiAgg", tsDetail, *xdsMain, "TANA_ANAGRAFICHE", db.Categoria()));
    xdsMain->SetReadOnly(!editableCategories.Has(db.Categoria()));
    for (TZyAction *action : {xacFirst, xacPrior, xacNext, xacLast, xacInsert, xacDelete})
        action->SetLocked(true);
    ShowDetailPage();
    HideTabs();
}
