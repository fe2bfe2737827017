#include "registry/details/detail_statements.h"

#include "registry/addresses/address_rules.h"

namespace {

// Where a collection has an insert statement alone, its rows are changed and deleted by the plain ones.

const auto phonesSql = R"(
    SELECT tel.iTelId, tel.iTncId, tel.sTelTelefono, tel.sTelDescr, tnc.sTncDesc,
           (SELECT sLista FROM PQre_Get_TelSvc(tel.iTelId, NULL, 2)) AS sTelSvc
    FROM TTel_Telefono tel
    LEFT JOIN TTnc_TelNumCat tnc ON tnc.iTncId = COALESCE(tel.iTncId, 1)
    WHERE tel.iAnaId = :iAnaId)";

const auto insertPhoneSql = R"(
    INSERT INTO TTel_Telefono (iTelId, iAnaId, sTelTelefono, sTelDescr, iTncId)
    VALUES (:ZYGENID, :iAnaId, :sTelTelefono, :sTelDescr, :iTncId))";

const auto emailsSql = R"(
    SELECT eml.iEmlId, eml.sEmlEmail, (SELECT sLista FROM PQre_Get_EmlSvc(eml.iEmlId, NULL, 2)) AS sEmlSvc
    FROM TEml_Email eml
    WHERE eml.iAnaId = :iAnaId)";

const auto insertEmailSql = R"(
    INSERT INTO TEml_Email (iEmlId, iAnaId, sEmlEmail)
    VALUES (:ZYGENID, :iAnaId, :sEmlEmail))";

const auto citizenshipsSql = R"(
    SELECT anacitt.iAnaCittId, sta.iStaId, sta.sStaCittLDesc, sta.sStaCittSDesc
    FROM TAnaCitt anacitt
    LEFT JOIN TSta_Stati sta ON sta.iStaId = anacitt.iStaId
    WHERE anacitt.iAnaId = :iAnaId)";

const auto insertCitizenshipSql = R"(
    INSERT INTO TAnaCitt (iAnaCittId, iAnaId, iStaId, dStart)
    VALUES (:ZYGENID, :iAnaId, :iStaId, '0001-01-01'))";

const auto childrenSql = R"(
    SELECT ac.sAnaCagCode, ana.sAnaCognome || ' ' || ana.sAnaNome AS sAnaNomeCogn, ana.dAnaNascita
    FROM TAnaGpt ag
    JOIN TAna_Anagrafiche ana ON ana.iAnaId = ag.iAnaId
    JOIN TAnaCag ac ON ac.iAnaId = ana.iAnaId
    WHERE ag.iAnaId_P = :iAnaId AND ac.iCagId = 1)";

} // namespace

void DeclarePlainDetails(TdmModAnaDB &db)
{
    const std::pair<TZyQueryCollection *, CollectionSql> details[] = {
        {db.xqcAnaTel, {phonesSql, {insertPhoneSql}}},
        {db.xqcAnaEMail, {emailsSql, {insertEmailSql}}},
        {db.xqcAnaCitt, {citizenshipsSql, {insertCitizenshipSql}}},
        {db.xqcAnaSons, {childrenSql}},
        {db.xqcAnaCA, {"SELECT iAnaId FROM TAna_Anagrafiche WHERE iAnaId = :iAnaId"}},
    };
    for (const auto &[collection, sql] : details)
        db.Declare(collection, sql);

    db.xqcAnaTel->ZyBeforeExec.Add(db.dmAuxAbt, &TdmAuxAbt::TelBeforeExec);
    for (TZyQueryCollection *collection : {db.xqcAnaEMail, db.xqcAnaCitt})
        collection->ZyBeforeExec.Add(db.dmAuxAbt, &TdmAuxAbt::EmlBeforeExec);
}
