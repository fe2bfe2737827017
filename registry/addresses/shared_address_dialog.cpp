#include "registry/addresses/shared_address_dialog.h"

#include "platform/controls/grid.h"
#include "platform/controls/widgets.h"
#include "platform/forms/wizard.h"
#include "registry/addresses/address_rules.h"

#include <QFormLayout>

namespace {

const struct
{
    QString name, label, field;
} parts[] = {
    {"laIndirizzo", "Indirizzo", "sAbtIndirizzo"},
    {"laComune", "Comune", "sComDesc"},
    {"laCAP", "CAP", "sCapValue"},
    {"laFraQua", "Frazione", "sFraQuaDesc"},
};

} // namespace

TfmAbtSharedDialog::TfmAbtSharedDialog(QWidget *parent, const TdmModAnaDB &db)
    : TfmZyDialog(parent, "Indirizzo condiviso")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // The address as the clerk has edited it, so that she sees what the others would get.
    auto *address = new QFormLayout;
    for (const auto &part : parts) {
        auto *value = Named<QLabel>(part.name, DisplayText(db.xqcAnaAbt->Value(part.field)));
        value->setTextFormat(Qt::PlainText);
        SetBold(value);
        SetTextColor(value, Qt::darkBlue);
        address->addRow(part.label, value);
    }

    auto *sharers = new TZyDataSource(this, "xdsNames");
    auto *grNames = new TZyDBGrid(this, "grNames", *sharers);
    sharers->SetDataSet(db.dmAuxAbt->qcdAbtShared);
    grNames->SetColumns({{"Nome", "NOME", 210}, {"Tipo", "TIPO INDIRIZZO", 134}});

    Body()->addLayout(address);
    Body()->addWidget(new QLabel("\nL'indirizzo del soggetto selezionato è condiviso dai soggetti sotto elencati."));
    Body()->addWidget(grNames, 1);
    Body()->addWidget(Heading("Estendere le variazioni a tutti i soggetti interessati ?"));
    SetSize(420, 320);

    buOk->hide();
    buCancel->hide();
    AddButton("buSi", "&Si", [this] { SetModalResult(mrYes); });
    QPushButton *buNo = AddButton("buNo", "&No", [this] { SetModalResult(mrNo); });
    buNo->setDefault(true);
    buNo->setFocus();
}

ModalResult TfmAbtSharedDialog::EseguiDialogScelta(const TdmModAnaDB &db)
{
    return CreateForm<TfmAbtSharedDialog>(Enclosing<QWidget>(db.parent()), db)->ShowModal();
}
