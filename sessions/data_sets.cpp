#include "sessions/data_sets.h"

#include "sessions/year/sessions_window.h"

TdmqrsDataSets *dmqrsDataSets = nullptr;

const char *const scalesSql = R"(
    SELECT iScaId, sScaDesc, dDelete, iLocked
    FROM TSca_Scale
    WHERE dDelete IS NULL
    ORDER BY iScaId)";

namespace {

const auto sessionsSql = R"(
    SELECT held.iAnsSesDwgId, held.iSesId, held.dAnsSesDwgInizio, held.dAnsSesDwgFine, held.iAnsId, held.iSfiId,
           held.iAnsFreDwgId, held.lAnsSesDwgPagella, held.iAnsSesDwgOrdine, ses.sSesDesc, sfi.sSfiSDesc, fre.sFreSDesc
    FROM TAnsSesDwg held
    LEFT JOIN TSes_Sessione ses ON ses.iSesId = held.iSesId
    LEFT JOIN TSfi_SessFinale sfi ON sfi.iSfiId = held.iSfiId
    LEFT JOIN TAnsFreDwg phase ON phase.iAnsFreDwgId = held.iAnsFreDwgId
    LEFT JOIN TFre_FasiRec fre ON fre.iFreId = phase.iFreId
    WHERE held.iDwgId = :iDwgId AND held.iAnsId = :iAnsId
    ORDER BY held.iAnsSesDwgOrdine)";

const auto insertSessionSql = R"(
    INSERT INTO TAnsSesDwg (iAnsSesDwgId, dAnsSesDwgInizio, dAnsSesDwgFine, iAnsId, iSesId, iDwgId, iSfiId,
                            iAnsSesDwgOrdine, lAnsSesDwgPagella, iAnsFreDwgId)
    VALUES (:ZYGENID, :dAnsSesDwgInizio, :dAnsSesDwgFine, :iAnsId, :iSesId, :iDwgId, :iSfiId,
            :iAnsSesDwgOrdine, :lAnsSesDwgPagella, :iAnsFreDwgId))";

const auto classesSql = R"(
    SELECT TClsSes.*, cls.sClsDesc, cls.iAcsAnnoCorso
    FROM TClsSes
    JOIN VCls_Classi cls ON cls.iClsId = TClsSes.iClsId
    WHERE TClsSes.iAnsSesDwgId = :iAnsSesDwgId
    ORDER BY cls.iClsOrdine)";

const auto insertClassSql = R"(
    INSERT INTO TClsSes (iClsSesId, iAnsSesDwgId, iClsId, dStart, dEnd, iTbnId,
                         iClsSesVot, iClsSesVtp, iClsSesTas, iClsSesAss, iClsSesAiu, iClsSesNot,
                         iClsSesDeb, iClsSesEsi, iClsSesCre, iClsSesGdz, iClsSesComp)
    VALUES (:ZYGENID, :iAnsSesDwgId, :iClsId, :dStart, :dEnd, :iTbnId,
            :iClsSesVot, :iClsSesVtp, :iClsSesTas, :iClsSesAss, :iClsSesAiu, :iClsSesNot,
            :iClsSesDeb, :iClsSesEsi, :iClsSesCre, :iClsSesGdz, :iClsSesComp))";

const auto componentsSql = R"(
    SELECT TCmpSca.*, cmp.sCmpLDesc
    FROM TCmpSca
    JOIN TCmp_Componenti cmp ON cmp.iCmpId = TCmpSca.iCmpId
    WHERE TCmpSca.dDelete IS NULL AND TCmpSca.iScaId = :iScaId
    ORDER BY TCmpSca.iCmpScaOrdine)";

const auto insertComponentSql = R"(
    INSERT INTO TCmpSca (iCmpScaId, iCmpId, iScaId, iCmpScaTass, iCmpScaInMedia, iCmpScaOrdine, dDelete, iLocked)
    VALUES (:ZYGENID, :iCmpId, :iScaId, :iCmpScaTass, :iCmpScaInMedia, :iCmpScaOrdine, :dDelete, 0))";

const auto levelsSql = R"(
    SELECT TScaLiv.*, liv.sLivLDesc, liv.sLivSDesc
    FROM TScaLiv
    JOIN TLiv_Livelli liv ON liv.iLivId = TScaLiv.iLivId
    WHERE TScaLiv.dDelete IS NULL AND TScaLiv.iScaId = :iScaId
    ORDER BY TScaLiv.iScaLivOrd)";

const auto insertLevelSql = R"(
    INSERT INTO TScaLiv (iScaLivId, iScaId, iLivId, iScaLivValore, iScaLivSufficiente, iScaLivInMedia, iScaLivOrd,
                         dDelete, iLocked)
    VALUES (:ZYGENID, :iScaId, :iLivId, :iScaLivValore, :iScaLivSufficiente, :iScaLivInMedia, :iScaLivOrd,
            :dDelete, 0))";

const auto openMarksSql = R"(
    SELECT TPrpScaLiv.*, prp.sPrpLDesc, prp.sPrpSDesc
    FROM TPrpScaLiv
    JOIN TPrp_Proposti prp ON prp.iPrpId = TPrpScaLiv.iPrpId
    WHERE TPrpScaLiv.dDelete IS NULL AND TPrpScaLiv.iScaLivId = :iScaLivId
    ORDER BY TPrpScaLiv.iPrpScaLivId)";

const auto insertOpenMarkSql = R"(
    INSERT INTO TPrpScaLiv (iPrpScaLivId, iScaLivId, iPrpId, fPrpScaLivValore, dDelete, iLocked)
    VALUES (:ZYGENID, :iScaLivId, :iPrpId, :fPrpScaLivValore, :dDelete, 0))";

} // namespace

TdmqrsDataSets::TdmqrsDataSets()
{
    setObjectName("dmqrsDataSets");
    SetCommandTest();
}

void TdmqrsDataSets::SetCommandTest()
{
    xqcAnsSesDwg->SetCommandText(sessionsSql);
    xqcClsSes->SetCommandText(classesSql);
    xqcSca_Scale->SetCommandText(scalesSql);
    xqcCmpSca->SetCommandText(componentsSql);
    xqcScaleRO->SetCommandText(scalesSql);
    xqcScaLiv->SetCommandText(levelsSql);
    xqcPrpScaLiv->SetCommandText(openMarksSql);
    xqcSca_Scale->AutoBuildSQL = true;
    xqcScaLiv->PacketRecords = -1;

    SetInsert(*xqcAnsSesDwg, insertSessionSql, [this]() -> TZyFieldValue {
        return {{"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)},
                {"iAnsId", fmqrsAnsSesDwg->GetSelectediAnsId()},
                {"iAnsSesDwgOrdine", xqcAnsSesDwg->RecordCount() + 1}};
    });
    SetInsert(*xqcClsSes, insertClassSql, [this] {
        TZyFieldValue values = YearWindow(xqcAnsSesDwg->AsInteger("iAnsId"));
        values.Add("iAnsSesDwgId", xqcAnsSesDwg->Value("iAnsSesDwgId"));
        return values;
    });
    SetInsert(*xqcCmpSca, insertComponentSql, [this]() -> TZyFieldValue {
        return {{"iScaId", xqcSca_Scale->Value("iScaId")}, {"iCmpScaOrdine", xqcCmpSca->RecordCount() + 1}};
    });
    SetInsert(*xqcScaLiv, insertLevelSql, [this]() -> TZyFieldValue {
        return {{"iScaId", xqcScaleRO->Value("iScaId")}, {"iScaLivOrd", xqcScaLiv->RecordCount() + 1}};
    });
    SetInsert(*xqcPrpScaLiv, insertOpenMarkSql, [this]() -> TZyFieldValue {
        return {{"iScaLivId", xqcScaLiv->Value("iScaLivId")}};
    });
}

QVariant TdmqrsDataSets::GetValueTAns(int iAnsId, const QString &name)
{
    return TfmZyuFAnnoScol::GetValueTAns(iAnsId, name);
}

int TdmqrsDataSets::RetAnnoCorso(int iClsId)
{
    const auto sql = "SELECT iAcsAnnoCorso FROM VCls_Classi WHERE iClsId = :iClsId";
    return SelectValue(*qqoZyGlobConn, sql, {{"iClsId", iClsId}}).toInt();
}

TZyFieldValue TdmqrsDataSets::YearWindow(int iAnsId)
{
    return {{"dStart", GetValueTAns(iAnsId, "dAnsZyrosInizio")}, {"dEnd", GetValueTAns(iAnsId, "dAnsZyrosFine")}};
}

void SetInsert(TZyQueryCollection &collection, const QString &sql, std::function<TZyFieldValue()> completion)
{
    collection.SQLInsert = {sql};
    collection.ZyBeforeExec.Add(&collection, [completion = std::move(completion)](TZyQueryProp &prop, bool &) {
        if (prop.Kind != StatementKind::Insert)
            return;
        for (const auto &[name, value] : completion())
            prop.Values.Add(name, value);
    });
}
