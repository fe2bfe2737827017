// The part of TdmModAnaDB that answers the save rules' questions about stored subjects.

#include "platform/data/door.h"
#include "platform/people/names.h"
#include "registry/data/registry_data.h"
#include "registry/subject/statements.h"

namespace {

const QString subjectsSql = R"(
    SELECT ana.iAnaId, ana.sAnaCognome, ana.sAnaNome, ana.dAnaNascita, ana.iSrpcId, srpc.sSrpcCodCata, com.sComDesc
    FROM TAna_Anagrafiche ana
    LEFT JOIN TSrpc srpc ON srpc.iSrpcId = ana.iSrpcId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId)";

const auto byKey = " WHERE ana.iAnaId = :iAnaId";

// On a known birth date there are few subjects, and every one of them is compared. Those whose birth date is unknown
// may be many: of them, only those who have the name as typed, or its index form.
const auto byBirthDate = " WHERE ana.dAnaNascita = :dAnaNascita ORDER BY ana.iAnaId";
const auto byNames = R"(
    WHERE ana.dAnaNascita IS NULL
      AND (ana.sAnaCognome = :sAnaCognome AND ana.sAnaNome = :sAnaNome OR ana.sAnaCognomeNomeIdx = :sAnaCognomeNomeIdx)
    ORDER BY ana.iAnaId)";

TDatiBaseSoggetto Subject(const Record &row)
{
    return {row["iAnaId"].toInt(),         row["sAnaCognome"].toString(), row["sAnaNome"].toString(),
            row["dAnaNascita"].toDate(),   row["iSrpcId"].toInt(),        row["sComDesc"].toString(),
            row["sSrpcCodCata"].toString()};
}

/// A name that was stored with an invisible character, before such characters were taken out, is still the name
/// that it shows.
bool SameNames(const TDatiBaseSoggetto &stored, const QString &cognome, const QString &nome)
{
    return CleanName(stored.sAnaCognome) == CleanName(cognome) && CleanName(stored.sAnaNome) == CleanName(nome);
}

} // namespace

TDatiBaseSoggetto TdmModAnaDB::EsisteSoggetto(int iAnaId, const QString &cognome, const QString &nome,
                                              QDate dataNascita) const
{
    const std::optional<Record> found = SelectRow(Connection(), subjectsSql + byKey, {{"iAnaId", iAnaId}});
    if (!found)
        return {};
    const TDatiBaseSoggetto stored = Subject(*found);
    return SameNames(stored, cognome, nome) && stored.dAnaNascita == dataNascita ? stored
                                                                                 : TDatiBaseSoggetto{.iAnaId = 0};
}

TDatiBaseSoggetto TdmModAnaDB::EsisteSoggetto(const QString &cognome, const QString &nome, QDate dataNascita) const
{
    const std::vector<Record> candidates =
        dataNascita.isValid() ? SelectRows(Connection(), subjectsSql + byBirthDate, {{"dAnaNascita", dataNascita}})
                              : SelectRows(Connection(), subjectsSql + byNames,
                                           {{"sAnaCognome", CleanName(cognome)},
                                            {"sAnaNome", CleanName(nome)},
                                            {"sAnaCognomeNomeIdx", IndexName(CleanName(cognome), CleanName(nome))}});
    for (const Record &row : candidates) {
        if (const TDatiBaseSoggetto stored = Subject(row); SameNames(stored, cognome, nome))
            return stored;
    }
    return {};
}

bool TdmModAnaDB::EsisteCagCode(const QString &code, int iCagId, int iAnaId) const
{
    return !code.isEmpty() && ContaRecord("TAnaCag", "sAnaCagCode = :code AND iCagId = :iCagId AND iAnaId <> :iAnaId",
                                          {{"code", code}, {"iCagId", iCagId}, {"iAnaId", iAnaId}}) > 0;
}

int TdmModAnaDB::ContaRecord(const QString &tableName, const QString &condition, const TZyFieldValue &params) const
{
    const QString where = condition.isEmpty() ? QString() : " WHERE " + condition;
    return ToInteger(SelectValue(Connection(), "SELECT COUNT(*) FROM " + tableName + where, params));
}

WriteOutcome TdmModAnaDB::INSERTINTO_TAnaCAG(int iAnaId, int iCagId, const QString &code)
{
    const QString attempt = QString("category %1 of %2").arg(iCagId).arg(iAnaId);
    return PassDoor(Connection(), {this, attempt}, [&](Write &write) {
        const int key = SP_SetGetID("TAnaCag");
        if (key < 1)
            throw EZyException("Impossibile ottenere una chiave per la nuova categoria anagrafica.");
        Execute(Connection(), insertCategorySql,
                {{"ZYGENID", key}, {"sAnaCagCode", code}, {"iAnaId", iAnaId}, {"iCagId", iCagId}});
        write.Inserted("TAnaCag", {{"iAnaCagId", key}});
    });
}
