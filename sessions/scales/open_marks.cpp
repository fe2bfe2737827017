#include "sessions/scales/open_marks.h"

#include "platform/controls/widgets.h"
#include "sessions/data_sets.h"
#include "sessions/scales/scale_frames.h"

namespace {

const auto openMarksSql = R"(
    SELECT mark.*, prp.sPrpLDesc, prp.sPrpSDesc, liv.sLivSDesc, dtd.sDtdSDesc, tre.sTreSDesc
    FROM TPrpScaLiv mark
    JOIN TPrp_Proposti prp ON prp.iPrpId = mark.iPrpId
    JOIN TScaLiv ON TScaLiv.iScaLivId = mark.iScaLivId
    JOIN TLiv_Livelli liv ON liv.iLivId = TScaLiv.iLivId
    LEFT JOIN TDtpDtd debt ON debt.iDtpDtdId = mark.iDtpDtdId
    LEFT JOIN TDtd_DebTpDett dtd ON dtd.iDtdId = debt.iDtdId
    LEFT JOIN TTre_TipoRec tre ON tre.iTreId = mark.iTreId
    WHERE mark.dDelete IS NULL AND TScaLiv.iScaId = :iScaId
    ORDER BY mark.iPrpScaLivOrd)";

const auto insertSql = R"(
    INSERT INTO TPrpScaLiv (iPrpScaLivId, iPrpScaLivOrd, iPrpId, fPrpScaLivValore, iScaLivId, iDtpDtdId,
                            lPrpScaLivVisible, iTreId, iLocked)
    VALUES (:ZYGENID, :iPrpScaLivOrd, :iPrpId, :fPrpScaLivValore, :iScaLivId, :iDtpDtdId,
            :lPrpScaLivVisible, :iTreId, 0))";

const auto orderSql = "UPDATE TPrpScaLiv SET iPrpScaLivOrd = :iPrpScaLivOrd WHERE iPrpScaLivId = :iPrpScaLivId";

const auto namesSql = "SELECT iPrpId, sPrpSDesc, sPrpLDesc FROM TPrp_Proposti WHERE ##WHERE## ORDER BY sPrpSDesc";

const auto levelsSql = R"(
    SELECT TScaLiv.iScaLivId, liv.sLivSDesc, liv.sLivLDesc
    FROM TScaLiv
    JOIN TLiv_Livelli liv ON liv.iLivId = TScaLiv.iLivId
    WHERE TScaLiv.iScaId = :iScaId AND ##WHERE##
    ORDER BY liv.sLivSDesc)";

const auto debtsSql = R"(
    SELECT debt.iDtpDtdId, dtd.sDtdSDesc, dtd.sDtdLDesc
    FROM TDtpDtd debt
    JOIN TDtd_DebTpDett dtd ON dtd.iDtdId = debt.iDtdId
    WHERE ##WHERE##)";

const auto recoveriesSql = "SELECT iTreId, sTreSDesc, sTreLDesc FROM TTre_TipoRec WHERE ##WHERE##";

LookupSettings Choice(const QString &list, const QString &key, const QString &shows)
{
    return {.list = list, .key = key, .shows = shows, .columns = {{1, "Sigla"}, {2, "Descrizione"}}};
}

} // namespace

TfrqrsProposti::TfrqrsProposti(QWidget *parent) : TfrZyOrdGrid(parent, "Voti aperti")
{
    auto *xqcPrp = new TZyQueryCollection(this, "xqcPrp", openMarksSql);
    xqcPrp->PacketRecords = -1;
    SetInsert(*xqcPrp, insertSql, [xqcPrp]() -> TZyFieldValue {
        return {{"iPrpScaLivOrd", xqcPrp->RecordCount() + 1}};
    });
    SetDataSet(xqcPrp);
    SetQueryOrder(orderSql, "iPrpScaLivId", "iPrpScaLivOrd");
    SetColumns({{"iPrpScaLivOrd", "Ordine", 38},
                {"sPrpLDesc", "Descrizione", 135},
                {"sPrpSDesc", "Simbolo", 78},
                {"fPrpScaLivValore", "Valore", 47},
                {"sLivSDesc", "Livello", 87},
                {"sDtdSDesc", "tipo debito", 55},
                {"sTreSDesc", "Recupero", 55},
                {"lPrpScaLivVisible", "Visibile", 38}});

    auto page = DetailPage();
    page.Lookup("xdliVtpId", "Voto aperto", Choice(namesSql, "iPrpId", "sPrpLDesc"))->Require("Campo Obbligatorio");
    page.Number("xdeiValore", "Valore", "fPrpScaLivValore");
    xdliScaLivId = page.Lookup("xdliScaLivId", "Livello", Choice(levelsSql, "iScaLivId", "sLivSDesc"));
    xdliScaLivId->Require("Campo Obbligatorio");
    page.Lookup("xdliDtpDtdId", "Tipo debito", Choice(debtsSql, "iDtpDtdId", "sDtdSDesc"));
    page.Lookup("xdliTreId", "Recupero", Choice(recoveriesSql, "iTreId", "sTreSDesc"));
    page.Check("xdclPrpscaLivVisible", "Visibile", "lPrpScaLivVisible")->SetDefaultValue(1);
}

TfmqrsScaPrp::TfmqrsScaPrp(QWidget *parent)
    : TfmZyChildDB(parent, "Associazione Scale - Voti aperti"),
      scales(Named<TfrqrsScale>("frqrsScale_fmqrsScaPrp", this))
{
    auto *openMarks = Named<TfrqrsProposti>("frqrsProposti_fmqrsScaPrp", this);
    scales->xdsMain->OnDataChange.Add(
        this, [this, openMarks] { openMarks->SetLookUpCommandText(scales->DataSet()->AsInteger("iScaId")); });
    openMarks->FollowMaster(*scales->xdsMain, "iScaId");
    Body()->addWidget(Split(Qt::Vertical, {{scales, 1}, {openMarks, 2}}));
}

void TfmqrsScaPrp::FormShow()
{
    TfmZyChildDB::FormShow();
    scales->DataSet()->Open();
}
