// The part of TdmModAnaDB that answers the save rules' questions about stored subjects.

#include "platform/data/door.h"
#include "registry/data/registry_data.h"
#include "registry/subject/statements.h"

namespace {

const QString subjectsSql = R"(
    SELECT ana.iAnaId, ana.sAnaCognome, ana.sAnaNome, ana.dAnaNascita, ana.iSrpcId, srpc.sSrpcCodCata, com.sComDesc
    FROM TAna_Anagrafiche ana
    LEFT JOIN TSrpc srpc ON srpc.iSrpcId = ana.iSrpcId
    LEFT JOIN TCom_Comuni com ON com.iComId = srpc.iComId)";

const auto byKey = " WHERE ana.iAnaId = :iAnaId";

const auto byData = R"(
    WHERE ana.sAnaCognome = :sAnaCognome AND ana.sAnaNome = :sAnaNome
      AND ana.dAnaNascita IS NOT DISTINCT FROM :dAnaNascita)";

TDatiBaseSoggetto FirstSubject(TZySQLConnection &connection, const QString &condition, const TZyFieldValue &params)
{
    const std::optional<Record> found = SelectRow(connection, subjectsSql + condition, params);
    if (!found)
        return {};
    const Record &row = *found;
    return {row["iAnaId"].toInt(),         row["sAnaCognome"].toString(), row["sAnaNome"].toString(),
            row["dAnaNascita"].toDate(),   row["iSrpcId"].toInt(),        row["sComDesc"].toString(),
            row["sSrpcCodCata"].toString()};
}

} // namespace

TDatiBaseSoggetto TdmModAnaDB::EsisteSoggetto(int iAnaId, const QString &cognome, const QString &nome,
                                              QDate dataNascita) const
{
    const TDatiBaseSoggetto stored = FirstSubject(Connection(), byKey, {{"iAnaId", iAnaId}});
    const bool same = stored.sAnaCognome == cognome && stored.sAnaNome == nome && stored.dAnaNascita == dataNascita;
    return stored.iAnaId < 0 || same ? stored : TDatiBaseSoggetto{.iAnaId = 0};
}

TDatiBaseSoggetto TdmModAnaDB::EsisteSoggetto(const QString &cognome, const QString &nome, QDate dataNascita) const
{
    const QVariant birthDate = dataNascita.isValid() ? dataNascita : QVariant();
    return FirstSubject(Connection(), byData,
                        {{"sAnaCognome", cognome}, {"sAnaNome", nome}, {"dAnaNascita", birthDate}});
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
