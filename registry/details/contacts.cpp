#include "registry/details/contacts.h"

#include "platform/controls/widgets.h"

#include <QGroupBox>

void ContactFrame::AddServices(const ContactKind &kind)
{
    auto *box = DetailPage().AddWide(new QGroupBox("Categorie e servizi"));
    auto *services = Named<ServicesFrame>("frAna" + kind.tag + "Tip", box, kind, db.Connection());
    (new QVBoxLayout(box))->addWidget(services);

    const auto follow = [this, services, key = "i" + kind.tag + "Id"] {
        services->QueryParamValues(db.Categoria(), DataSet()->Value(key));
    };
    xdsMain->OnDataChange.Add(this, follow);
    // Out of the way of Tab while the contact itself is in edit.
    xdsMain->AfterStateChange.Add(this, [this, box] { box->setEnabled(!xdsMain->IsEditing()); });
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
    AddServices({.tag = "Tel", .scope = 2, .hint = "Categorie / Servizi telefonici"});
}

TfrAnaEMail::TfrAnaEMail(QWidget *parent)
    : ContactFrame(parent, typeid(TfrAnaEMail), "E-Mail", &TdmModAnaDB::xqcAnaEMail)
{
    SetColumns({{"sEmlEmail", "Indirizzo E-Mail"}, {"sEmlSvc", "Categorie / Servizi collegati"}});
    DetailPage().Text("xdeEMail", "Indirizzo E-Mail", "sEmlEmail");
    AddServices({.tag = "Eml", .scope = 1, .hint = "Categorie / Servizi E-Mail"});
}
