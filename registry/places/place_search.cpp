#include "registry/places/place_search.h"

#include "platform/controls/cursor.h"
#include "platform/controls/widgets.h"
#include "registry/places/place_editor.h"

namespace {

const QString placesSql = R"(
    SELECT srpc.iSrpcId, com.sComDesc, pro.sProSigla, srpc.sSrpcCodCata, stacom.sComStaDesc AS sComProv,
           nullcom.sComStaDesc AS sComune, srpc.iStaId, srpc.dEnd, srpc.dEnd - srpc.dEnd + 1 AS isNotActive,
           sta.sStaLDesc
    FROM TSrpc srpc
    JOIN TSta_Stati sta ON sta.iStaId = srpc.iStaId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN PZyl_ComSta(sta.sStaLDesc, pro.sProSigla, com.sComDesc) stacom ON TRUE
    LEFT JOIN PZyl_ComSta(sta.sStaLDesc, NULL, com.sComDesc) nullcom ON TRUE
    WHERE srpc.dDelete IS NULL AND %1 AND ##WHERE##
    ORDER BY 2)";

} // namespace

TfmQreSearchLoco::TfmQreSearchLoco(QWidget *parent) : TfmZySearch(parent), cbStato(new TZyComboBox(this, "cbStato"))
{
    AddLabelled(FilterRow(), "&Stato", cbStato);
    FilterRow()->setStretchFactor(cbStato, 1);
    LoadEnumValues(GetDataSet().Connection(), *cbStato, "SELECT iStaId, sStaLDesc FROM TSta_Stati ORDER BY sStaLDesc");
    cbStato->OnChange.Add(this, [this] { SetStatoId(*cbStato->SelectedId()); });

    EditorFormClass = "TfmQreComuniEsteri";
    OnEditTab.Add(this, &TfmQreSearchLoco::PrepareEditor);
    // All at once, so that no keystroke waits for the database.
    GetDataSet().PacketRecords = -1;
}

void TfmQreSearchLoco::SetStatoId(int staId)
{
    const int wanted = staId > 0 ? staId : nQreStandardNationId;
    if (std::exchange(statoId, wanted) != wanted && cbStato->SelectId(wanted))
        RefreshComuni(wanted);
}

void TfmQreSearchLoco::FormActivate()
{
    TfmZySearch::FormActivate();
    SetStatoId(GetDataSet().AsInteger("iStaId"));
    // Once, as it first shows: later the clerk may have typed another text, or chosen the state herself.
    if (const auto stateOf = std::exchange(StateElsewhere, {}); stateOf && GetDataSet().IsEmpty()) {
        if (const int state = StartText.isEmpty() ? 0 : stateOf(StartText); state > 0)
            SetStatoId(state);
    }
    LocateStartKey();
}

void TfmQreSearchLoco::grSearchDrawColumnCell(GridCell &cell)
{
    cell.italic = cell.row.fields->Find(u"isNotActive") >= 0 && cell.row["isNotActive"] == 1;
}

void TfmQreSearchLoco::RefreshComuni(int staId)
{
    const WaitCursor hourglass;
    SetParams({{"iStaId", staId}});
}

void TfmQreSearchLoco::PrepareEditor(TfmZyVuota &form)
{
    auto &editor = dynamic_cast<TfmQreComuniEsteri &>(form);
    editor.cbStato->AssignItems(*cbStato);
    // The home nation's municipalities come with the program: it is the foreign ones that a clerk adds.
    editor.SetStatoId(statoId == nQreStandardNationId ? cbStato->itemData(0).toInt() : statoId);
    editor.SearchDataSet = &GetDataSet();
}

TZyDBLookupEdit *AddPlaceLookup(PageBuilder &page, const QString &name, const QString &label, const QString &field,
                                Places offered)
{
    const QString title = QString(label).remove('&');
    const QString list = placesSql.arg(offered == Places::Municipalities ? "srpc.iComId IS NOT NULL" : "TRUE");
    auto *lookup = page.Lookup(
        name, label,
        {.list = list,
         .key = "iSrpcId",
         .shows = "sComProv",
         .field = field,
         .searches = "sComDesc",
         .columns = {{.Column = 1, .Title = title, .Field = "sComune", .OrderByClause = "sComDesc"}, {2, "Prov."}},
         .width = 350,
         .searchForm = "TfmQreSearchLoco"});
    lookup->OnSetSearchQuery.Add(lookup, [](QString &sql) { sql.replace("##WHERE##", "(srpc.iStaId = :iStaId)"); });
    // Typing looks among the places of one state, but a place of another is no stranger to the program.
    const auto elsewhere = [lookup, list](const QString &typed) { return lookup->MatchTyped(list, {}, typed); };
    lookup->OnNothingMatches.Add(lookup, [elsewhere](const QString &typed) {
        if (const std::optional<Record> place = elsewhere(typed))
            throw EZyException(QString("«%1» è un luogo di un altro stato (%2): premere F8 per trovarlo.")
                                   .arg(typed.left(60), (*place)["sStaLDesc"].toString()));
    });
    lookup->OnShowSearchForm.Add(lookup, [lookup, elsewhere](TfmZySearch &search) {
        auto &places = dynamic_cast<TfmQreSearchLoco &>(search);
        const auto &place = lookup->ListRow();
        places.SetStatoId(place ? ToInteger((*place)["iStaId"]) : 0);
        places.StateElsewhere = [elsewhere](const QString &text) {
            const std::optional<Record> other = elsewhere(text.trimmed());
            return other ? ToInteger((*other)["iStaId"]) : 0;
        };
    });
    return lookup;
}
