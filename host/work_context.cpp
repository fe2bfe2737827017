#include "host/work_context.h"

#include "platform/data/context.h"
#include "platform/db/query.h"

void SetDefaultContext()
{
    const std::pair<QString, const char *> defaults[] = {
        {ZYUP_AnsId,
         "SELECT iAnsId FROM TAns_AnniScolast WHERE CURRENT_DATE BETWEEN dAnsZyrosInizio AND dAnsZyrosFine"},
        {ZYUP_AnfId, "SELECT iAnfId FROM TAnf_AnniFinanz WHERE iAnfValore = EXTRACT(YEAR FROM CURRENT_DATE)"},
        {ZYUP_DwgId, "SELECT MIN(iDwgId) FROM VDow_DataOwner WHERE iDowId IS NOT NULL AND dEnd_Dwg IS NULL"},
        {ZYUP_DwgAnfId, "SELECT iDwgAnfId FROM TDwgAnf WHERE iDwgId = :ZYUP_DwgId AND iAnfId = :ZYUP_AnfId"},
    };
    TZyFieldValue chosen;
    for (const auto &[name, sql] : defaults) {
        chosen.Add(name, SelectValue(*qqoZyGlobConn, sql, chosen));
        xgvmGlobalVar.SetValues(name, chosen[name]);
    }
}
