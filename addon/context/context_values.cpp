#include "addon/context/context_values.h"

#include "platform/db/query.h"

namespace {

const std::pair<QString, const char *> descriptionQueries[] = {
    {ZYUP_DwgId, "SELECT sDowSDesc FROM VDow_DataOwner WHERE iDwgId = :ID"},
    {ZYUP_AnsId, "SELECT iAnsValore FROM TAns_AnniScolast WHERE iAnsId = :ID"},
    {ZYUP_AnfId, "SELECT iAnfValore FROM TAnf_AnniFinanz WHERE iAnfId = :ID"},
    {ZYUP_DwgAnfId, R"(
        SELECT TAnf.iAnfValore
        FROM TDwgAnf
        JOIN TAnf_AnniFinanz TAnf ON TDwgAnf.iAnfId = TAnf.iAnfId
        WHERE TDwgAnf.iDwgAnfId = :ID)"},
};

const auto aggregateSql = R"(
    SELECT VDow1.iDwgId
    FROM VDow_DataOwner VDow1
    WHERE VDow1.iDowId_p = (SELECT iDowId_p
                            FROM VDow_DataOwner
                            WHERE iDwgId = :iDwgId AND dEnd_Dwg IS NULL AND dEnd_Dow IS NULL AND dEnd_OtgDwg IS NULL)
      AND VDow1.iDowId IS NULL
      AND VDow1.dEnd_Dwg IS NULL AND VDow1.dEnd_Dow IS NULL AND VDow1.dEnd_OtgDwg IS NULL)";

} // namespace

QVariant GetZyuParamValue(const QString &name)
{
    const QVariant id = xgvmGlobalVar.GetValues(name);
    if (id.toString().isEmpty())
        return {};
    for (const auto &[known, sql] : descriptionQueries) {
        if (SameName(name, known))
            return SelectValue(*qqoZyGlobConn, sql, {{"ID", id}});
    }
    throw EZyException(QString("Parametro %1 non definito in ZyUParams").arg(name));
}

int AggregateiDwgId(int iDwgId)
{
    const QVariant aggregate = SelectValue(*qqoZyGlobConn, aggregateSql, {{"iDwgId", iDwgId}});
    if (aggregate.isNull())
        throw EZyException("L'istituto non appartiene a un istituto aggregato in corso di validità.");
    return ToInteger(aggregate);
}
