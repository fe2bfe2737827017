#include "registry/parents/parents_frame.h"

#include "platform/controls/messages.h"
#include "platform/data/door.h"
#include "registry/diagnostics/debug_info.h"
#include "registry/filter/filter_queries.h"
#include "registry/parents/parent_rules.h"

namespace {

const auto parentsSql = R"(
    SELECT ana.iAnaId, ana.sAnaCognome, ana.sAnaNome, ana.dAnaNascita
    FROM TAna_Anagrafiche ana
    JOIN TAnaCag anacag ON anacag.iAnaId = ana.iAnaId
    WHERE anacag.iCagId = 2
    ORDER BY ##ORDERBY##)";

const struct
{
    QString name, label, table, key, shows;
} lookups[] = {
    {"xdlParentela", "Parentela", "TGpt_GradoParent", "iGptId", "sGptSDesc"},
    {"xdlPatriaPotesta", "Patria potesta", "TPta_PatriaPotesta", "iPtaId", "sPtaLDesc"},
    {"xdlTutore", "Tutore", "TTut_Tutorato", "iTutId", "sTutDesc"},
    {"xdlVivente", "Vivente/non vivente", "TVom_VivoMorto", "iVomId", "sVomDesc"},
};

} // namespace

TfrAnaGpt::TfrAnaGpt(QWidget *parent)
    : SubjectDetailFrame(parent, typeid(TfrAnaGpt), "Genitori / Tutori", &TdmModAnaDB::xqcAnaGpt)
{
    SetColumns({{"sAnaCognome", "Cognome", 170},
                {"sAnaNome", "Nome", 150},
                {"dAnaNascita", "Data nascita"},
                {"sGptSDesc", "Relazione", 120},
                {"sXTut", "Tutore"},
                {"sXPta", "P.potestà"}});
    AddFields();

    auto *acEditTutore =
        new TZyAction(this, "acEditTutore",
                      {"&Dati anagrafici del tutore", "Entra in gestione dei dati anagrafici del tutore",
                       "user-identity", "Ctrl+Shift+A"},
                      [this] { EditTutore(); });
    acEditTutore->EnabledWhen([this] { return entered && xdsMain->HasStoredRow() && !xdsMain->IsEditing(); });
    xoaCustom->addSeparator();
    xoaCustom->addAction(acEditTutore);
    AddMenu("mmTutore", "&Tutore")->addAction(acEditTutore);
    OnDiagnosticClick(tsDetail, [this] { db.GetCurrentRecordInfo(DataSet()); });
}

void TfrAnaGpt::FrameEnter()
{
    SubjectDetailFrame::FrameEnter();
    entered = true;
}

void TfrAnaGpt::FrameExit()
{
    SubjectDetailFrame::FrameExit();
    entered = false;
}

void TfrAnaGpt::AddFields()
{
    auto page = DetailPage();
    auto *xdeCognome = page.FreeLookup("xdeTutoreCognome", "Cognome", "sAnaCognome");
    xdeCognome->SetUpperCase();
    xdeCognome->SetWidth(200);
    xdeCognome->OnSearch.Add(this, &TfrAnaGpt::ChooseParent);
    auto *xdeNome = page.Beside().Text("xdeTutoreNome", "Nome", "sAnaNome");
    xdeNome->SetUpperCase();
    xdeNome->SetWidth(200);
    page.Beside().Date("xdeTutoreNascita", "Data nascita", "dAnaNascita");

    for (int index = 0; const auto &each : lookups) {
        if (index++ % 3 != 0)
            page.Beside();
        page.Lookup(each.name, each.label,
                    {.list = QString("SELECT %1, %2 FROM %3 WHERE ##WHERE##").arg(each.key, each.shows, each.table),
                     .key = each.key,
                     .shows = each.shows,
                     .columns = {{1, each.label}},
                     .width = 260})
            ->SetWidth(140);
    }
    page.Beside().Check("xcbTutorePrivacy", "Consenso D.Lgs 196/03", "lAnaConsPrivacy");
}

void TfrAnaGpt::ChooseParent()
{
    const int chosen = SelectTutore(DataSet()->AsInteger("iAnaId_P"));
    if (chosen > 0 && (xdsMain->IsEditing() || xacEdit->Execute()))
        db.dmAuxGpt->SetChoosed_iAnaID_P(chosen);
}

int TfrAnaGpt::SelectTutore(int preselectId)
{
    const auto search = CreateForm<TfmZySearch>(this);
    search->setWindowTitle("Ricerca di un soggetto anagrafico");
    search->SetSize(600);
    search->SetDBConnection(&db.Connection());
    search->SetCommandText(parentsSql);
    search->SetFields({{.Column = 1, .Title = "Cognome", .OrderByClause = "2, 3"},
                       {.Column = 2, .Title = "Nome", .Width = 180, .Indexed = false},
                       {.Column = 3, .Title = "Data nascita", .Indexed = false}});
    search->StartKey = preselectId > 0 ? preselectId : -1;
    return search->ShowModal() == mrOk ? ToInteger(search->SelectedKey()) : 0;
}

void TfrAnaGpt::EditTutore()
{
    Form().SettleEdits();
    const int parentId = DataSet()->AsInteger("iAnaId_P");
    if (parentId == 0)
        return;
    // Whether the parent lacks the category is asked inside the write, so that a retry of one whose answer was lost
    // is known to the door as such, before the database shows the category there.
    const WriteOutcome outcome = PassDoor(db.Connection(), {this, QString("guardian %1").arg(parentId)}, [&](Write &) {
        if (db.dmAuxGpt->CAGControlla({parentId}).Action == dtaInsertCAG)
            db.INSERTINTO_TAnaCAG(parentId, afi_CAG_Tutori, "");
    });
    Tell(outcome);
    if (!outcome.Done())
        return;

    const TAnaFilter current = db.GetAnaFilter_Filtro();
    const TZyDataSet &child = *db.xqcAnaBase;
    registry.SetDirectAnaFilter({
        .Categoria = afi_CAG_Tutori,
        .FilterType = filterOne,
        .SQLSelect = GeneralSelect(),
        .SQLWhere = QString(" AND (ANA.iAnaId = %1) AND (ANACAG.iCagId = %2)").arg(parentId).arg(afi_CAG_Tutori),
        .iASStart = current.iASStart,
        .iASStop = current.iASStop,
        .Descrizione =
            QString("GENITORE / TUTORE dell'alunno:\n\n%1  %2\n%3")
                .arg(child.AsString("sAnaCognome"), child.AsString("sAnaNome"), child.AsString("dAnaNascita")),
        .DenyActions = {deaDenyAnaInsert, deaDenyAnaDelete, deaDenyFind},
    });
}
