// How subjects are read and saved. A subject is two rows: itself, and the link to its main subject.

#include "classes/data_sets.h"

namespace {

const auto subjectsSql = R"(
    SELECT mat.iMatId, mat.sMatLDesc, mat.sMatSDesc, mat.sMatCodUser, mat.sMatCodMin, mat.sMatCodZyros, mat.iAdiId,
           mat.sMatLinguaStra, mat.iCldId, mat.dDelete, mat.iLocked, rma.iMatRmaId, rma.iMatId_p
    FROM TMat_Materie mat
    JOIN TMatRma rma ON rma.iMatId = mat.iMatId AND rma.dDelete IS NULL
    WHERE mat.dDelete IS NULL
    ORDER BY mat.sMatLDesc)";

const auto insertSubjectSql = R"(
    INSERT INTO TMat_Materie (iMatId, sMatLDesc, sMatSDesc, sMatCodUser, sMatCodMin, sMatCodZyros, iAdiId,
                              sMatLinguaStra, iCldId, iLocked)
    VALUES (:ZYGENID, :sMatLDesc, :sMatSDesc, :sMatCodUser, :sMatCodMin, :sMatCodZyros, :iAdiId,
            :sMatLinguaStra, :iCldId, :iLocked))";

const auto updateSubjectSql = R"(
    UPDATE TMat_Materie
    SET sMatLDesc = :sMatLDesc, sMatSDesc = :sMatSDesc, sMatCodUser = :sMatCodUser, sMatCodMin = :sMatCodMin,
        sMatCodZyros = :sMatCodZyros, iAdiId = :iAdiId, sMatLinguaStra = :sMatLinguaStra, iCldId = :iCldId
    WHERE iMatId = :ZYCURRID)";

const auto deleteSubjectSql = "DELETE FROM TMat_Materie WHERE iMatId = :ZYCURRID";

const auto insertLinkSql = "INSERT INTO TMatRma (iMatRmaId, iMatId, iMatId_p) VALUES (:ZYGENID, :iMatId, :iMatId_p)";
const auto updateLinkSql = "UPDATE TMatRma SET iMatId_p = :iMatId_p WHERE iMatId = :ZYCURRID";
const auto deleteLinkSql = "DELETE FROM TMatRma WHERE iMatId = :ZYCURRID";

} // namespace

void TdmqrlDataSets::SetUpSubjects()
{
    xqcMaterie->SetCommandText(subjectsSql);
    xqcMaterie->SQLInsert << insertSubjectSql << insertLinkSql;
    xqcMaterie->SQLUpdate << updateSubjectSql << updateLinkSql;
    xqcMaterie->SQLDelete << deleteLinkSql << deleteSubjectSql;
    xqcMaterie->ZyBeforeExec.Add(this, &TdmqrlDataSets::xqcMaterieZyBeforeExec);
    xqcMaterie->ZyAfterExec.Add(this, &TdmqrlDataSets::xqcMaterieZyAfterExec);
}

void TdmqrlDataSets::xqcMaterieZyBeforeExec(TZyQueryProp &prop, bool &) const
{
    if (!prop.Is(StatementKind::Insert, "TMatRma"))
        return;
    prop.Values.Add("iMatId", NuovoiMatId);
    // A new subject that names no main subject is its own.
    if (xqcMaterie->Value("iMatId_p").isNull())
        prop.Values.Add("iMatId_p", NuovoiMatId);
}

void TdmqrlDataSets::xqcMaterieZyAfterExec(const TZyQueryProp &prop)
{
    if (prop.Is(StatementKind::Insert, "TMat_Materie"))
        NuovoiMatId = ToInteger(prop.Values["ZYGENID"]);
}
