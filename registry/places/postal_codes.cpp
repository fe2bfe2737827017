#include "registry/places/postal_codes.h"

#include "platform/controls/widgets.h"
#include "registry/places/place_search.h"

namespace {

const auto pointsSql = R"(
    SELECT comcap.iComCapId, cap.sCapValue, fq.sFraQuaDesc, cap.sCapValue AS sCapValue_2, comcap.iLocked
    FROM TComCap comcap
    LEFT JOIN TCap cap ON cap.iCapId = comcap.iCapId
    LEFT JOIN TFraQua fq ON fq.iFraQuaId = comcap.iFraQuaId
    WHERE comcap.iSrpcId = :iSrpcId)";

/// Abroad, the state stands where the province would.
const auto placeNameSql = R"(
    SELECT shown.sComStaDesc
    FROM TSrpc srpc
    JOIN TSta_Stati sta ON sta.iStaId = srpc.iStaId
    LEFT JOIN TPro_Province pro ON pro.iProId = srpc.iProId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId
    LEFT JOIN PZyl_ComSta(sta.sStaLDesc, IIF(srpc.iStaId = :home, pro.sProSigla, sta.sStaLDesc), com.sComDesc) shown
           ON TRUE
    WHERE srpc.iSrpcId = :iSrpcId)";

} // namespace

TfmQreSearchFraCap::TfmQreSearchFraCap(QWidget *parent)
    : TfmZySearch(parent), cbComune(new TZyComboBox(this, "cbComune"))
{
    AddLabelled(FilterRow(), "&Comune", cbComune);
    FilterRow()->setStretchFactor(cbComune, 1);
    SetCommandText(pointsSql);
    GetDataSet().PacketRecords = -1;

    EditorFormClass = "TfmQreCapFrazioni";
    OnEditTab.Add(this, [this](TfmZyVuota &form) {
        auto &editor = dynamic_cast<TfmQreCapFrazioni &>(form);
        editor.cbComune->AssignItems(*cbComune);
        editor.SetComuneID(comuneId);
    });
}

void TfmQreSearchFraCap::SetComuneId(int srpcId)
{
    if (srpcId <= 0 || std::exchange(comuneId, srpcId) == srpcId)
        return;
    const QVariant name =
        SelectValue(GetDataSet().Connection(), placeNameSql, {{"iSrpcId", srpcId}, {"home", nQreStandardNationId}});
    cbComune->addItem(name.toString(), srpcId);
    cbComune->SelectId(srpcId);
    GetDataSet().Reopen({{"iSrpcId", srpcId}});
}

void TfmQreSearchFraCap::FormActivate()
{
    TfmZySearch::FormActivate();
    TZyFieldValue start;
    if (!StartCap.isEmpty())
        start.Add("sCapValue", StartCap);
    if (!StartFraQua.isEmpty())
        start.Add("sFraQuaDesc", StartFraQua);
    GetDataSet().Locate(start);
}

TfrQreCapFrazioni::TfrQreCapFrazioni(QWidget *parent) : TfrZyDBRWGrid(parent, {})
{
    SetColumns({{"sCapValue", "C.A.P.", 69}, {"sFraQuaDesc", "Frazione / Quartiere", 305}});
    for (TZyAction *action : {xacInsert, xacEdit, xacPost, xacCancel})
        action->SetLocked(true);
    HideTabs();
}

TfmQreCapFrazioni::TfmQreCapFrazioni(QWidget *parent)
    : TfmZyDialog(parent, "Tabella C.A.P. / Frazioni / Quartieri"), cbComune(new TZyComboBox(this, "cbComune")),
      xqcCapFra(new TZyQueryCollection(this, "xqcCapFra", pointsSql)),
      frQreCapFrazioni(Named<TfrQreCapFrazioni>("frQreCapFrazioni", this))
{
    xqcCapFra->SQLDelete << "DELETE FROM TComCap WHERE iComCapId = :ZYCURRID";
    frQreCapFrazioni->SetDataSet(xqcCapFra);

    auto *placeRow = new QHBoxLayout;
    AddLabelled(placeRow, "&Comune", cbComune);
    placeRow->addStretch();
    Body()->addLayout(placeRow);
    Body()->addWidget(frQreCapFrazioni);
    SetSize(440, 320);
}

void TfmQreCapFrazioni::SetComuneID(int srpcId)
{
    xqcCapFra->Reopen({{"iSrpcId", srpcId}});
    cbComune->SelectId(srpcId);
    frQreCapFrazioni->SetHint(cbComune->currentText());
}
