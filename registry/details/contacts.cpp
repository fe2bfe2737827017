#include "registry/details/contacts.h"

#include "platform/controls/widgets.h"

#include <QTabBar>

void ContactFrame::AddServices(ServicesFrame *services, const QString &keyField)
{
    auto *pages = DetailPage().AddWide(Named<QTabWidget>("pcServizi"));
    pages->setFocusPolicy(Qt::NoFocus);
    pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    services->setContentsMargins(4, 2, 4, 4);
    pages->addTab(services, "Categorie e servizi");

    const auto follow = [this, pages, services, keyField] {
        services->QueryParamValues(db.Categoria(), DataSet()->Value(keyField));
        // Out of the way of the focus while the contact itself is in edit, or there is none.
        pages->setEnabled(xdsMain->HasStoredRow() && !xdsMain->IsEditing());
    };
    xdsMain->OnDataChange.Add(this, follow);
    xdsMain->AfterStateChange.Add(this, follow);
    // The list of contacts names their services.
    services->DataSet()->AfterRefresh.Add(this, [this] { DataSet()->Refresh(); });
    // Under a category that is only shown, so are the services.
    services->xdsMain->SetReadOnly(!editableCategories.Has(db.Categoria()));
    follow();
}

TfrAnaTel::TfrAnaTel(QWidget *parent) : ContactFrame(parent, typeid(TfrAnaTel), "Telefoni", &TdmModAnaDB::xqcAnaTel)
{
    SetColumns({{"sTelTelefono", "Numero telefonico", 140},
                {"sTncDesc", "Tipo", 100},
                {"sTelSvc", "Categorie / Servizi collegati", 260},
                {"sTelDescr", "Note"}});

    auto page = DetailPage();
    auto *xdeTelefono = page.Text("xdeTelefono", "Numero telefonico", "sTelTelefono");
    xdeTelefono->SetUpperCase();
    xdeTelefono->SetWidth(150);
    page.Beside()
        .Lookup("xdlTipoTel", "Tipo telefono",
                {.list = "SELECT iTncId, sTncDesc FROM TTnc_TelNumCat WHERE ##WHERE##",
                 .key = "iTncId",
                 .shows = "sTncDesc",
                 .columns = {{1, "Tipo telefono"}},
                 .width = 300})
        ->SetWidth(130);
    page.Beside().Text("xdeNote", "Note", "sTelDescr")->SetUpperCase();
    AddServices(Named<TfrAnaTelTip>("frAnaTelTip", this, db.Connection()), "iTelId");
}

TfrAnaEMail::TfrAnaEMail(QWidget *parent)
    : ContactFrame(parent, typeid(TfrAnaEMail), "E-Mail", &TdmModAnaDB::xqcAnaEMail)
{
    SetColumns({{"sEmlEmail", "Indirizzo E-Mail"}, {"sEmlSvc", "Categorie / Servizi collegati"}});
    DetailPage().Text("xdeEMail", "Indirizzo E-Mail", "sEmlEmail");
    AddServices(Named<TfrAnaEmlTip>("frAnaEmlTip", this, db.Connection()), "iEmlId");
}
