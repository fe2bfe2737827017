// How study plans and their subjects are read and saved. The councils of a plan's classes follow its subjects.

#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"
#include "classes/plans/weekly_total.h"
#include "platform/db/query.h"

namespace {

const QString plansSql = R"(
    SELECT pst.iPstId, pst.sPstLDesc, pst.sPstSDesc, pst.iIndId, pst.dDelete, pst.iPstTotOre, %1
    FROM TPst_PianiStudio pst
    WHERE pst.dDelete IS NULL
    ORDER BY pst.sPstLDesc)";

const auto planSubjectsSql = R"(
    SELECT item.iMatRmaPstId, item.iPstId, item.iMatRmaId, item.iMatRmaPstOrdine, item.iOanId, item.iAdiId,
           item.iMatRmaPstnInseg, item.iCmaId, item.iTstUstId, item.iMatRmaPstInMedia, item.iCompAsseId,
           mat.iMatId, mat.sMatLDesc, mat.sMatCodUser, oan.iOanSettimanali, axis.sCompAsseDesc
    FROM TMatRmaPst item
    JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId AND rma.dDelete IS NULL
    JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId AND mat.dDelete IS NULL
    LEFT JOIN TCompAsse axis ON axis.iCompAsseId = item.iCompAsseId
    LEFT JOIN TOan_OreAn oan ON oan.iOanId = item.iOanId AND oan.dDelete IS NULL
    WHERE item.iPstId = :iPstId AND item.dDelete IS NULL
    ORDER BY item.iMatRmaPstOrdine)";

const auto insertRowSql = R"(
    INSERT INTO TMatRmaPst (iMatRmaPstId, iPstId, iMatRmaId, iMatRmaPstOrdine, iOanId, iAdiId, iMatRmaPstnInseg,
                            iCmaId, iTstUstId, iMatRmaPstInMedia, iCompAsseId)
    VALUES (:ZYGENID, :iPstId, :iMatRmaId, :iMatRmaPstOrdine, :iOanId, :iAdiId, :iMatRmaPstnInseg,
            :iCmaId, :iTstUstId, :iMatRmaPstInMedia, :iCompAsseId))";

const auto updateRowSql = R"(
    UPDATE TMatRmaPst
    SET iMatRmaId = :iMatRmaId, iOanId = :iOanId, iAdiId = :iAdiId, iMatRmaPstnInseg = :iMatRmaPstnInseg,
        iCmaId = :iCmaId, iTstUstId = :iTstUstId, iMatRmaPstInMedia = :iMatRmaPstInMedia, iCompAsseId = :iCompAsseId
    WHERE iMatRmaPstId = :ZYCURRID)";

const auto deleteRowSql = "DELETE FROM TMatRmaPst WHERE iMatRmaPstId = :ZYCURRID";

/// A class keeps its teachers of a subject that another row of its plans still gives.
const QString notGivenElsewhereSql = R"(
    NOT EXISTS (SELECT 1
                FROM TClsPst followed
                JOIN TMatRmaPst item ON item.iPstId = followed.iPstId AND item.dDelete IS NULL
                JOIN TMatRma rma ON rma.iMatRmaId = item.iMatRmaId
                WHERE followed.iClsId = TClsMatAna.iClsId AND followed.dDelete IS NULL
                  AND rma.iMatId = TClsMatAna.iMatId AND item.iMatRmaPstId <> :iMatRmaPstId))";

const QString moveTeachersSql = R"(
    UPDATE TClsMatAna
    SET iMatId = (SELECT iMatId FROM TMatRma WHERE iMatRmaId = :iMatRmaId)
    WHERE iClsId IN (SELECT iClsId FROM TClsPst WHERE iPstId = :iPstId)
      AND iMatId = (SELECT iMatId FROM TMatRma WHERE iMatRmaId = :iOldiMatRmaId)
      AND )" + notGivenElsewhereSql;

const QString deleteTeachersSql = R"(
    DELETE FROM TClsMatAna
    WHERE iClsId IN (SELECT iClsId FROM TClsPst WHERE iPstId = :iPstId)
      AND iMatId = (SELECT iMatId FROM TMatRma WHERE iMatRmaId = :iMatRmaId)
      AND )" + notGivenElsewhereSql;

/// Only a plan that no class has ever followed can go: the database refuses the others.
const auto deletePlanRowsSql = "DELETE FROM TMatRmaPst WHERE iPstId = :iPstId";

} // namespace

const char *const TdmqrlDataSets::qquOrderPianiMaterie =
    "UPDATE TMatRmaPst SET iMatRmaPstOrdine = :iMatRmaPstOrdine WHERE iMatRmaPstId = :iMatRmaPstId";

// Also the rows of subjects that are no longer in use, which the list does not show.
const char *const TdmqrlDataSets::orderedPlanRows = R"(
    SELECT iMatRmaPstId, iMatRmaPstOrdine
    FROM TMatRmaPst
    WHERE iPstId = :iPstId AND dDelete IS NULL
    ORDER BY iMatRmaPstOrdine)";

void TdmqrlDataSets::SetUpPlans()
{
    xqcPianiStudio->SetCommandText(plansSql.arg(WeeklyTotalColumn()));
    xqcPianiStudio->AutoBuildSQL = true;
    xqcPianiStudio->ZyBeforeDelete.Add(this, [this] {
        Execute(xqcPianiStudio->Connection(), deletePlanRowsSql, {{"iPstId", xqcPianiStudio->Value("iPstId")}});
    });

    xqcPianiMaterie->SetCommandText(planSubjectsSql);
    xqcPianiMaterie->PacketRecords = -1;
    xqcPianiMaterie->SQLInsert << insertRowSql;
    xqcPianiMaterie->SQLUpdate << moveTeachersSql << updateRowSql;
    xqcPianiMaterie->SQLDelete << deleteTeachersSql << deleteRowSql;
    xqcPianiMaterie->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcPianiMaterieZyBeforeExec);
    // The plan's weekly total follows its subjects; the other plans' totals stay as they are.
    xqcPianiMaterie->AfterRefresh.Add(this,
                                      [this] { xqcPianiStudio->ReadRowsAgain(xqcPianiMaterie->Params["iPstId"]); });

    xqcClassiPianiMaterieRO->SetCommandText(planSubjectsSql);
}

void TdmqrlDataSets::xqcPianiMaterieZyBeforeExec(TZyQueryProp &prop, bool &execute)
{
    if (prop.Kind == StatementKind::Insert) {
        prop.Values.Add("iPstId", xqcPianiStudio->Value("iPstId"));
        prop.Values.Add("iMatRmaPstOrdine", xqcPianiMaterie->RecordCount() + 1);
    } else if (prop.Kind == StatementKind::Modify) {
        BeforePlanRowUpdate(prop, execute);
    }
}

/// Only another subject needs the guard's leave, and takes the teachers with it.
void TdmqrlDataSets::BeforePlanRowUpdate(TZyQueryProp &prop, bool &execute)
{
    if (MateriaInvariata()) {
        execute = !prop.Is(StatementKind::Modify, "TClsMatAna");
        return;
    }
    if (prop.Index == 0) {
        subjectChangeAllowed =
            MayChangePlanSubject(xqcPianiMaterie->AsInteger("iPstId"), ToInteger(xqcPianiMaterie->OldValue("iMatId")));
    }
    execute = subjectChangeAllowed;
    prop.Values.Add("iOldiMatRmaId", xqcPianiMaterie->OldValue("iMatRmaId"));
}

bool TdmqrlDataSets::MateriaInvariata() const
{
    return xqcPianiMaterie->Value("iMatRmaId") == xqcPianiMaterie->OldValue("iMatRmaId");
}
