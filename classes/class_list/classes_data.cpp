// How classes and their plans are read and saved.

#include "classes/class_list/classes_window.h"
#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"

namespace {

constexpr int defaultTrack = 1;

const auto classesSql = R"(
    SELECT cls.iClsId, cls.iAcsId, cls.iSezId, cls.iIndId, cls.iDwgSedId, cls.iSpzId, cls.iClsOrdine, cls.iDwgId,
           cls.dStart, cls.dEnd, cls.dDelete, cls.dInsert,
           acs.sAcsSDesc, sez.sSezLDesc, ind.sIndLDesc, sed.sSedMecCod, spz.sSpzSperim, spz.sSpzSpecial
    FROM TCls_Classi cls
    JOIN TAns_AnniScolast ans ON cls.dStart BETWEEN ans.dAnsZyrosInizio AND ans.dAnsZyrosFine
    JOIN TAcs_AnniCorso acs ON acs.iAcsId = cls.iAcsId
    JOIN TSez_Sezioni sez ON sez.iSezId = cls.iSezId
    JOIN TInd_Indirizzo ind ON ind.iIndId = cls.iIndId
    JOIN VSed_Sedi sed ON sed.iDwgSedId = cls.iDwgSedId
    LEFT JOIN TSpz_SpecSper spz ON spz.iSpzId = cls.iSpzId
    WHERE cls.dDelete IS NULL AND cls.iDwgId = :iDwgId AND ans.iAnsId = :iAnsId
    ORDER BY cls.iClsOrdine)";

const auto insertClassSql = R"(
    INSERT INTO TCls_Classi (iClsId, iAcsId, iSezId, iIndId, iDwgSedId, iSpzId, iClsOrdine, iDwgId,
                             dStart, dEnd, dInsert)
    VALUES (:ZYGENID, :iAcsId, :iSezId, :iIndId, :iDwgSedId, :iSpzId, :iClsOrdine, :iDwgId,
            :dStart, :dEnd, :ZYCURRDATETIME))";

const auto updateClassSql = R"(
    UPDATE TCls_Classi
    SET iAcsId = :iAcsId, iSezId = :iSezId, iIndId = :iIndId, iDwgSedId = :iDwgSedId, iSpzId = :iSpzId
    WHERE iClsId = :ZYCURRID)";

// A council outlives its plan, so that it is there again when the class gets that plan's copy. But no window shows the
// council of a class without plans, and only such a class can be deleted.
const auto deleteCouncilSql = "DELETE FROM TClsMatAna WHERE iClsId = :ZYCURRID";
const auto deleteClassSql = "DELETE FROM TCls_Classi WHERE iClsId = :ZYCURRID";

const auto classPlansSql = R"(
    SELECT followed.iClsPstId, followed.iPstId, followed.iClsId, followed.dStart, followed.dEnd, followed.dDelete,
           followed.dInsert, pst.sPstLDesc
    FROM TClsPst followed
    JOIN TPst_PianiStudio pst ON pst.iPstId = followed.iPstId
    WHERE followed.iClsId = :iClsId AND followed.dDelete IS NULL
    ORDER BY pst.sPstLDesc)";

const auto insertClassPlanSql = R"(
    INSERT INTO TClsPst (iClsPstId, iPstId, iClsId, dStart, dEnd, dInsert)
    VALUES (:ZYGENID, :iPstId, :iClsId, :dStart, :dEnd, :ZYCURRDATETIME))";

} // namespace

const char *const TdmqrlDataSets::qquOrderClassi =
    "UPDATE TCls_Classi SET iClsOrdine = :iClsOrdine WHERE iClsId = :iClsId";

void TdmqrlDataSets::SetUpClasses()
{
    xqcClassi->SetCommandText(classesSql);
    xqcClassi->PacketRecords = -1;
    xqcClassi->SQLInsert << insertClassSql;
    xqcClassi->SQLUpdate << updateClassSql;
    xqcClassi->SQLDelete << deleteCouncilSql << deleteClassSql;
    xqcClassi->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcClassiZyBeforeExec);

    xqcClassiPiani->SetCommandText(classPlansSql);
    xqcClassiPiani->SQLInsert << insertClassPlanSql;
    xqcClassiPiani->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcClassiPianiZyBeforeExec);

    xqcCMDClassi->SetCommandText(classesSql);
}

void TdmqrlDataSets::xqcClassiZyBeforeExec(TZyQueryProp &prop, bool &) const
{
    if (prop.Kind == StatementKind::Insert) {
        prop.Values.Add("iDwgId", fmqrlClassi->GetSelectediDwgId());
        prop.Values.Add("iClsOrdine", xqcClassi->RecordCount() + 1);
        fmqrlClassi->SupplyValidity(prop.Values);
    }
    if (xqcClassi->Value("iIndId").isNull())
        prop.Values.Add("iIndId", defaultTrack);
}

void TdmqrlDataSets::xqcClassiPianiZyBeforeExec(TZyQueryProp &prop, bool &execute) const
{
    if (prop.Kind == StatementKind::Insert) {
        prop.Values.Add("iClsId", xqcClassi->Value("iClsId"));
        fmqrlClassi->SupplyValidity(prop.Values);
    } else if (prop.Is(StatementKind::Modify, "TClsPst")) {
        // The marks at stake are those of the plan that the class is leaving.
        execute =
            MayChangeClassPlan(xqcClassiPiani->AsInteger("iClsId"), ToInteger(xqcClassiPiani->OldValue("iPstId")));
    }
}
