#include "registry/subject/statements.h"

const char *const insertSubjectSql = R"(
    INSERT INTO TAna_Anagrafiche (iAnaId, sAnaCognome, sAnaNome, dAnaNascita, iSrpcId, sAnaCodFiscale, iVomId,
                                  iIOCtrlCode, sAnaCognomeNomeIdx, iSexId, lAnaConsPrivacy, sAnaPwPert, dModified)
    VALUES (:ZYGENID, :sAnaCognome, :sAnaNome, :dAnaNascita, :iSrpcId, :sAnaCodFiscale, :iVomId,
            :iIOCtrlCode, :sAnaCognomeNomeIdx, :iSexId, :lAnaConsPrivacy, :sAnaPwPert, :dModified))";

const char *const insertCategorySql = R"(
    INSERT INTO TAnaCag (iAnaCagId, sAnaCagCode, iAnaId, iCagId)
    VALUES (:ZYGENID, :sAnaCagCode, :iAnaId, :iCagId))";

namespace {

const auto insertCivilStatusSql = R"(
    INSERT INTO TAnaStc (iAnaStcId, iAnaId, iStcSexId)
    VALUES (:ZYGENID, :iAnaId, :iStcSexId))";

const auto insertStaffSql = R"(
    INSERT INTO TAnaPer_Personale (iAnaPerId, iAnaCagId, iDwgId, iStabPerId, iStabQolmId)
    VALUES (:ZYGENID, :iAnaCagId, :iDwgId, 1, 1))";

const auto insertCompensationSql = R"(
    INSERT INTO TACom_Compensi (iAComId, iAnaPerId, iAnfId, iStabId)
    VALUES (:ZYGENID, :iAnaPerId, :iAnfId, 1))";

const auto updateSubjectSql = R"(
    UPDATE TAna_Anagrafiche
    SET sAnaCognome = :sAnaCognome, sAnaNome = :sAnaNome, dAnaNascita = :dAnaNascita, iSrpcId = :iSrpcId,
        sAnaCodFiscale = :sAnaCodFiscale, iVomId = :iVomId, iIOCtrlCode = :iIOCtrlCode,
        sAnaCognomeNomeIdx = :sAnaCognomeNomeIdx, iSexId = :iSexId, lAnaConsPrivacy = :lAnaConsPrivacy,
        sAnaPwPert = :sAnaPwPert, dModified = :dModified
    WHERE iAnaId = :ZYCURRID)";

const auto selectProfessionSql = R"(
    SELECT ap.iAnaPrfId, ap.iAnaId, plp.iPrfLegPrfId, plp.iPrfId
    FROM TAnaPrf ap
    LEFT JOIN TPrfLegPrf plp ON plp.iPrfLegPrfId = ap.iPrfLegPrfId
    WHERE ap.iAnaId = :iAnaId)";

const auto insertProfessionSql = R"(
    INSERT INTO TAnaPrf (iAnaPrfId, iPrfLegPrfId, iAnaId, dStart)
    VALUES (:ZYGENID, :iPrfLegPrfId, :iAnaId, '0001/01/01'))";

const auto selectStudyTitleSql = R"(
    SELECT ad.iAnaTsdId, ad.iAnaId, tlt.iTsdLegTsdId, tlt.iTsdId
    FROM TAnaTsd ad
    LEFT JOIN TTsdLegTsd tlt ON tlt.iTsdLegTsdId = ad.iTsdLegTsdId
    WHERE ad.iAnaId = :iAnaId)";

const auto insertStudyTitleSql = R"(
    INSERT INTO TAnaTsd (iAnaTsdId, iTsdLegTsdId, iAnaId, dStart)
    VALUES (:ZYGENID, :iTsdLegTsdId, :iAnaId, '0001/01/01'))";

/// Deletes the rows of a table that belong to the subject's links. With IN, or without the "+ 0", Firebird would
/// read the whole table.
QString DeleteUnderLinks(const QString &table, const QString &links, const QString &linkKey)
{
    const QString sql = R"(
        MERGE INTO %1 owned
        USING (SELECT %3 FROM %2 WHERE iAnaId = :ZYCURRID) link ON owned.%3 = link.%3 + 0
        WHEN MATCHED THEN DELETE)";
    return sql.arg(table, links, linkKey);
}

} // namespace

const CollectionSql subjectSql = {
    .insert = {insertSubjectSql, insertCategorySql, insertCivilStatusSql, insertStaffSql, insertCompensationSql},
    .update =
        {
            updateSubjectSql,
            "UPDATE TAnaCag SET sAnaCagCode = :sAnaCagCode, iCagId = :iCagId WHERE iAnaCagId = :iAnaCagId",
            insertCivilStatusSql,
            "UPDATE TAnaStc SET iStcSexId = :iStcSexId WHERE iAnaStcId = :iAnaStcId",
        },
    .remove =
        {
            "DELETE FROM TTel_Telefono WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TEml_Email WHERE iAnaId = :ZYCURRID",
            DeleteUnderLinks("TAnaPta", "TAnaGpt", "iAnaGptId"),
            DeleteUnderLinks("TAnaTut", "TAnaGpt", "iAnaGptId"),
            "DELETE FROM TAnaGpt WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaClsCon WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaPer_Personale WHERE iAnaCagId = :iAnaCagId",
            "DELETE FROM TAnaGrp WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaCag WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaRel WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaGre WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaCitt WHERE iAnaId = :ZYCURRID",
            DeleteUnderLinks("TAbtLoc", "TAnaAbt", "iAnaAbtId"),
            "DELETE FROM TAnaAbt WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaStc WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaTsd WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaPrf WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAnaSchMtr WHERE iAnaId = :ZYCURRID",
            "DELETE FROM TAna_Anagrafiche WHERE iAnaId = :ZYCURRID",
        },
};

const CollectionSql professionSql = {
    .select = selectProfessionSql,
    .insert = {insertProfessionSql},
    .update = {"UPDATE TAnaPrf SET iPrfLegPrfId = :iPrfLegPrfId WHERE iAnaPrfId = :ZYCURRID"},
};

const CollectionSql studyTitleSql = {
    .select = selectStudyTitleSql,
    .insert = {insertStudyTitleSql},
    .update = {"UPDATE TAnaTsd SET iTsdLegTsdId = :iTsdLegTsdId WHERE iAnaTsdId = :ZYCURRID"},
};
