// How the subjects of a class and their teachers are read and saved.

#include "classes/councils/councils_window.h"
#include "classes/data_sets.h"

namespace {

/// A subject that two plans of the class have is listed once.
const auto classSubjectsSql = R"(
    SELECT item.iMatId, item.sMatLDesc, mat.sMatCodUser
    FROM VMatPst item
    JOIN TClsPst followed ON followed.iPstId + 0 = item.iPstId AND followed.dDelete IS NULL
    JOIN TMat_Materie mat ON mat.iMatId = item.iMatId + 0
    WHERE followed.iClsId = :iClsId
    GROUP BY item.iMatId, item.sMatLDesc, mat.sMatCodUser
    ORDER BY MIN(item.iMatRmaPstOrdine), item.sMatLDesc)";

const auto teachersSql = R"(
    SELECT post.iClsMatAnaId, post.iAnaId, post.dStart, post.dEnd, post.dDelete, post.iClsMatAnaOre,
           post.lClsMatAnaCoord, post.lClsMatAnaComp, post.iMatID_I, ana.sAnaCognome, ana.sAnaNome
    FROM TClsMatAna post
    JOIN TAna_Anagrafiche ana ON ana.iAnaId = post.iAnaId AND ana.dDelete IS NULL
    JOIN TAns_AnniScolast ans ON post.dStart BETWEEN ans.dAnsZyrosInizio AND ans.dAnsZyrosFine
    WHERE post.dDelete IS NULL AND post.iClsId = :iClsId AND post.iMatId = :iMatId AND ans.iAnsId = :iAnsId
    ORDER BY ana.sAnaCognome, ana.sAnaNome)";

const auto insertTeacherSql = R"(
    INSERT INTO TClsMatAna (iClsMatAnaId, iMatId, iClsId, iAnaId, dStart, dEnd, iClsMatAnaOre,
                            lClsMatAnaCoord, lClsMatAnaComp, iMatID_I)
    VALUES (:ZYGENID, :iMatId, :iClsId, :iAnaId, :dStart, :dEnd, :iClsMatAnaOre,
            :lClsMatAnaCoord, :lClsMatAnaComp, :iMatID_I))";

} // namespace

void TdmqrlDataSets::SetUpCouncils()
{
    xqcCMDMaterie->SetCommandText(classSubjectsSql);

    xqcCMDDocenti->SetCommandText(teachersSql);
    xqcCMDDocenti->SQLInsert << insertTeacherSql;
    xqcCMDDocenti->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcCMDDocentiZyBeforeExec);
}

void TdmqrlDataSets::xqcCMDDocentiZyBeforeExec(TZyQueryProp &prop, bool &) const
{
    if (prop.Kind != StatementKind::Insert)
        return;
    prop.Values.Add("iClsId", xqcCMDClassi->Value("iClsId"));
    prop.Values.Add("iMatId", xqcCMDMaterie->Value("iMatId"));
    fmqrlCMD->SupplyValidity(prop.Values);
}
