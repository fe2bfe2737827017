#include "addon/selectors/selector_lists.h"

#include "platform/data/context.h"

namespace {

const auto schoolYearsSql = R"(
    SELECT DISTINCT VAns.iAnsId, VAns.sAnsAnnoDesc, VAns.iAnsValore
    FROM VAns_AnniScolast VAns
    JOIN VDow_DataOwner VDow ON VDow.dStart_Dwg <= VAns.dAnsZyrosInizio
                            AND (VAns.dAnsZyrosFine <= VDow.dEnd_Dwg OR VDow.dEnd_Dwg IS NULL)
    WHERE VDow.iDwgId = :iDwgId
    ORDER BY VAns.iAnsValore)";

const auto institutesSql = R"(
    SELECT iDwgId, sDowSDesc
    FROM VDow_DataOwner
    WHERE iDowId IS NOT NULL
    ORDER BY sDowSDesc, dStart_Dwg)";

} // namespace

void FillSchoolYears(TZyComboBox &list)
{
    list.clear();
    LoadEnumValues(*qqoZyGlobConn, list, schoolYearsSql, {{"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)}});
    list.SelectId(xgvmGlobalVar.AsInteger(ZYUP_AnsId));
}

void FillInstitutes(TZyComboBox &list)
{
    LoadEnumValues(*qqoZyGlobConn, list, institutesSql);
    list.SelectId(xgvmGlobalVar.AsInteger(ZYUP_DwgId));
}
