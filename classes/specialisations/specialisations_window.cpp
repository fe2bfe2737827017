#include "classes/specialisations/specialisations_window.h"

#include "classes/data_sets.h"
#include "classes/specialisations/quick_search.h"
#include "platform/controls/edits.h"
#include "platform/controls/guard.h"

QPointer<TfmqrlSpecializzazioni> fmqrlSpecializzazioni;

TfrqrlSpecializzazioni::TfrqrlSpecializzazioni(QWidget *parent)
    : TfrZyDBRWGrid(parent, "Specializzazioni"), cbTipoScuola(Named<QComboBox>("cbTipoScuola"))
{
    SetDataSet(dmqrlDataSets->xqcSpecializzazioni);
    SetColumns({{.field = "Tutto", .title = "Tutto", .visible = false},
                {"sSpzDescr", "Descrizione", 400},
                {"sSpzSpecial", "Specializzazione", 90},
                {"sSpzSperim", "Sperimentazione", 90},
                {"sSpzTipoScuola", "Tipo scuola"}});

    SetUpSchoolTypes();
    auto page = DetailPage();
    page.Add("Tipo scuola", cbTipoScuola);
    for (TZyDBEdit *code : {page.Text("xdesSpzSpecial", "Specializzazione", "sSpzSpecial"),
                            page.Text("xdesSpzSperim", "Sperimentazione", "sSpzSperim")}) {
        code->SetUpperCase();
        code->SetWidth(100);
    }
    page.Text("xdesSpzDescr", "Descrizione", "sSpzDescr")->SetWidth(400);

    xoaCustom->widgetForAction(xacInsert)->setObjectName("obInsert");
    xoaCustom->addSeparator();
    xoaCustom->addWidget(Named<TfrqrlRicerca>("frqrlRicerca", this, *xdsMain, *grFrame));
}

void TfrqrlSpecializzazioni::xdsMainDataChange()
{
    const QString type = DataSet()->AsString("sSpzTipoScuola");
    const QSignalBlocker notTheClerk(cbTipoScuola);
    cbTipoScuola->setCurrentIndex(cbTipoScuola->findText(type));
    cbTipoScuola->setEditText(type);
    cbTipoScuola->setEnabled(xdsMain->AcceptsTyping());
    dmqrlDataSets->SetTipoScuola(type);
}

void TfrqrlSpecializzazioni::SetUpSchoolTypes()
{
    cbTipoScuola->addItems({"AA", "EE", "MM", "NO", "SS"});
    cbTipoScuola->setEditable(true);
    cbTipoScuola->setInsertPolicy(QComboBox::NoInsert);
    cbTipoScuola->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLineEdit *edit = cbTipoScuola->lineEdit();
    SetUpperCase(*edit);
    LimitToCharacters(*edit, 2);
    Connect(cbTipoScuola, &QComboBox::editTextChanged, this, [this] { cbTipoScuolaChange(); });
    Connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

/// The list is bound to no field, yet a type that the clerk chose is unsaved work like any other.
void TfrqrlSpecializzazioni::cbTipoScuolaChange()
{
    dmqrlDataSets->SetTipoScuola(cbTipoScuola->currentText());
    xdsMain->Edit();
    DataSet()->MarkModified();
}
