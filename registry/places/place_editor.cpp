#include "registry/places/place_editor.h"

#include "platform/controls/widgets.h"
#include "registry/places/place_search.h"

namespace {

constexpr int provinceAbroad = 20000;

const auto placesSql = R"(
    SELECT srpc.iSrpcId, srpc.iStaId, com.iComId, srpc.iProId, srpc.iRegId, srpc.sSrpcCodCata, srpc.sSrpcComrIstat,
           com.sComDesc, pro.sProSigla, srpc.dStart, srpc.dEnd, srpc.iLocked,
           IIF(srpc.iLocked = 1, 'NO', 'SI') AS UserData
    FROM TSrpc srpc
    JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    WHERE srpc.iStaId = :iStaId
    ORDER BY com.sComDesc)";

const auto statesSql = R"(
    SELECT sta.iStaId, sta.sStaLDesc, sta.sStaCodice, sta.sStaIstat, srpc.sSrpcCodCata
    FROM TSta_Stati sta
    LEFT JOIN TSrpc srpc ON srpc.iStaId = sta.iStaId AND srpc.iComId IS NULL
    WHERE ##WHERE##)";

const auto barePointSql = R"(
    SELECT iComCapId FROM TComCap WHERE iSrpcId = :iSrpcId AND iCapId IS NULL AND iFraQuaId IS NULL)";

const auto insertBarePointSql = R"(
    INSERT INTO TComCap (iComCapId, iSrpcId, dStart) VALUES (:ZYGENID, :iSrpcId, '0001-01-01'))";

const QStringList insertList = {
    R"(INSERT INTO TCom_Comuni (iComId, sComDesc, dStart, iLocked) VALUES (:ZYGENID, :sComDesc, '0001-01-01', 0))",
    R"(INSERT INTO TSrpc (iSrpcId, iStaId, iRegId, iProId, iComId, sSrpcComrIstat, sSrpcCodCata, sSrpcFlag, dStart,
                          iLocked)
       VALUES (:ZYGENID, :iStaId, :iRegId, :iProId, :iComId, :sSrpcComrIstat, :sSrpcCodCata, '', '0001-01-01', 0))",
    insertBarePointSql,
};

const QStringList updateList = {
    "UPDATE TCom_Comuni SET sComDesc = :sComDesc WHERE iComId = :iComId",
    R"(UPDATE TSrpc
       SET iStaId = :iStaId, iRegId = :iRegId, iProId = :iProId, sSrpcComrIstat = :sSrpcComrIstat,
           sSrpcCodCata = :sSrpcCodCata
       WHERE iSrpcId = :ZYCURRID)",
    insertBarePointSql,
};

const QStringList deleteList = {
    "DELETE FROM TComCap WHERE iSrpcId = :ZYCURRID",
    "DELETE FROM TSrpc WHERE iSrpcId = :ZYCURRID",
    "DELETE FROM TCom_Comuni WHERE iComId = :iComId",
};

} // namespace

TfrQreComEsteri::TfrQreComEsteri(QWidget *parent) : TfrZyDBRWGrid(parent, "Comuni")
{
    SetContextBarVisible(false);

    auto page = DetailPage();
    page.Text("xedComune", "Comune/Città", "sComDesc")->SetUpperCase();
    xelStato = page.Lookup("xelStato", "Stato estero",
                           {.list = statesSql,
                            .key = "iStaId",
                            .shows = "sStaLDesc",
                            .columns = {{1, "Stato", 200}, {2, "Codice", 70}, {3, "ISTAT", 70}}});
    xelStato->hide();
    xelStato->OnChangeFKValue.Add(this, &TfrQreComEsteri::ProposeCodes);
    xedCat = page.Text("xedCat", "Codice Catastale", "sSrpcCodCata");
    xedCat->SetUpperCase();
    xedCat->SetWidth(100);
    xedISTAT = page.Text("xedISTAT", "Codice ISTAT", "sSrpcComrIstat");
    xedISTAT->SetWidth(100);

    PageBuilder homeNation = page.AlignedGroup("paOpt");
    paOpt = homeNation.Panel();
    auto *xelProv = homeNation.Lookup("xelProv", "Provincia",
                                      {.list = "SELECT iProId, sProDesc, sProSigla FROM TPro_Province WHERE ##WHERE##",
                                       .key = "iProId",
                                       .shows = "sProDesc",
                                       .columns = {{1, "Provincia", 200}, {2, "Sigla", 80}},
                                       .caption = "Provincie",
                                       .width = 350});
    xelProv->OnShowSearchForm.Add(this, [](TfmZySearch &search) { search.EditorFormClass = "TfmQreProvincie"; });
    homeNation.Lookup("xelReg", "Regione",
                      {.list = "SELECT iRegId, sRegDesc FROM TReg_Regioni WHERE ##WHERE##",
                       .key = "iRegId",
                       .shows = "sRegDesc",
                       .columns = {{1, "Regione", 200}},
                       .caption = "Regioni",
                       .width = 250});
}

void TfrQreComEsteri::ShowState(int staId)
{
    const bool home = staId == nQreStandardNationId;
    SetColumns({{"sComDesc", "Città", 300},
                {"sProSigla", "Provincia", 90, home},
                {"sSrpcCodCata", "Cod. catastale", 90},
                {"UserData", "Ins.utente", 100}});
    paOpt->setVisible(home);
    xelStato->SetDefaultValue(staId);
}

/// A place abroad has no codes of its own: it starts with those of its state.
void TfrQreComEsteri::ProposeCodes()
{
    const auto &state = xelStato->ListRow();
    const bool abroad = state && xelStato->Key() != nQreStandardNationId;
    xedCat->SetDefaultValue(abroad ? (*state)["sSrpcCodCata"] : QVariant());
    xedISTAT->SetDefaultValue(abroad ? (*state)["sStaIstat"] : QVariant());
}

TfmQreComuniEsteri::TfmQreComuniEsteri(QWidget *parent)
    : TfmZyDialog(parent, "Comuni esteri"), cbStato(new TZyComboBox(this, "cbStato")),
      xqcComuni(new TZyQueryCollection(this, "xqcComuni", placesSql)),
      frQreComEsteri(Named<TfrQreComEsteri>("frQreComEsteri", this))
{
    xqcComuni->SQLInsert = insertList;
    xqcComuni->SQLUpdate = updateList;
    xqcComuni->SQLDelete = deleteList;
    xqcComuni->ZyBeforeExec.Add(this, &TfmQreComuniEsteri::xqcComuniZyBeforeExec);
    xqcComuni->AfterStateChange.Add(this, [this] { cbStato->setEnabled(!xqcComuni->IsEditing()); });
    frQreComEsteri->SetDataSet(xqcComuni);
    cbStato->OnChange.Add(this, [this] { SetStatoId(*cbStato->SelectedId()); });

    auto *stateRow = new QHBoxLayout;
    AddLabelled(stateRow, "&Stato", cbStato);
    stateRow->addStretch();
    Body()->addLayout(stateRow);
    Body()->addWidget(frQreComEsteri);
    SetSize(640, 380);
}

void TfmQreComuniEsteri::SetStatoId(int staId)
{
    if (std::exchange(statoId, staId) == staId)
        return;
    xqcComuni->Reopen({{"iStaId", staId}});
    cbStato->SelectId(staId);
    frQreComEsteri->ShowState(staId);
    setWindowTitle(staId == nQreStandardNationId ? "Comuni italiani" : "Comuni esteri");
}

void TfmQreComuniEsteri::FormShow()
{
    TfmZyDialog::FormShow();
    frQreComEsteri->FocusFirstControl();
}

bool TfmQreComuniEsteri::FormCloseQuery()
{
    SettleEdits();
    if (Result() == mrOk && SearchDataSet) {
        SearchDataSet->Refresh();
        SearchDataSet->Locate({{SearchDataSet->Fields()[0].name, xqcComuni->Value("iSrpcId")}});
    }
    return true;
}

void TfmQreComuniEsteri::xqcComuniZyBeforeExec(TZyQueryProp &prop, bool &execute)
{
    const bool inserting = xqcComuni->Mode() == EditMode::Inserting;
    if (prop.TableName == "TSRPC") {
        prop.Values.Add("iStaId", statoId);
        if (inserting)
            prop.Values.Add("iComId", xqcComuni->LastGeneratedId());
        if (statoId != nQreStandardNationId) {
            prop.Values.Add("iRegId", {});
            prop.Values.Add("iProId", provinceAbroad);
        }
    } else if (prop.Is(StatementKind::Insert, "TComCap")) {
        prop.Values.Add("iSrpcId", inserting ? xqcComuni->LastGeneratedId() : xqcComuni->Value("iSrpcId"));
        execute = !SelectRow(xqcComuni->Connection(), barePointSql, prop.Values);
    }
}
