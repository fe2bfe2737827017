#include "addon/context/parameters.h"

#include "platform/controls/appearance.h"
#include "platform/data/context.h"

TdmZyuParams *dmZyuParams = nullptr;

namespace {

const auto institutesSql = R"(
    SELECT iDwgId, sDowSDesc
    FROM VDow_DataOwner
    WHERE iDowId IS NOT NULL OR :ShowAggregate = 1
    GROUP BY iDwgId, sDowSDesc
    ORDER BY sDowSDesc, MIN(dStart_Dwg))";

const auto institutesOfYearSql = R"(
    SELECT VDow.iDwgId, VDow.sDowSDesc
    FROM VDow_DataOwner VDow
    JOIN TAns_AnniScolast TAns ON TAns.iAnsId = :iAnsId
    WHERE VDow.dStart_Dwg <= TAns.dAnsZyrosInizio
      AND (TAns.dAnsZyrosInizio <= VDow.dEnd_Dwg OR VDow.dEnd_Dwg IS NULL)
      AND ((VDow.dStart_OtgDwg <= TAns.dAnsZyrosInizio
            AND (TAns.dAnsZyrosInizio <= VDow.dEnd_OtgDwg OR VDow.dEnd_OtgDwg IS NULL))
           OR (VDow.dStart_OtgDwg IS NULL AND VDow.dEnd_OtgDwg IS NULL))
      AND (VDow.iDowId IS NOT NULL OR :ShowAggregate = 1)
      AND (VDow.iDowId IS NULL OR :OnlyAggregate = 0)
    ORDER BY VDow.sDowSDesc, VDow.dStart_Dwg)";

const auto instituteYearsSql = R"(
    SELECT TDwgAnf.iDwgAnfId, TAnf.iAnfValore
    FROM TDwgAnf
    JOIN TAnf_AnniFinanz TAnf ON TAnf.iAnfId = TDwgAnf.iAnfId
    WHERE TDwgAnf.iDwgId = :iDwgId
    ORDER BY TAnf.iAnfValore)";

const QHash<QString, const char *> listQueries = {
    {ZYUP_AnsId, "SELECT iAnsId, sAnsAnnoDesc FROM VAns_AnniScolast ORDER BY iAnsValore"},
    {ZYUP_DwgId, institutesSql},
    {ZYUP_AnfId, "SELECT iAnfId, iAnfValore FROM TAnf_AnniFinanz ORDER BY iAnfValore"},
    {ZYUP_DwgAnfId, instituteYearsSql},
};

/// The item that was selected stays so, if it is still listed.
void Refill(TZyComboBox &list, const QString &sql, const TZyFieldValue &params)
{
    const int selected = list.SelectedId().value_or(-1);
    LoadEnumValues(*qqoZyGlobConn, list, sql, params);
    list.SelectId(selected);
}

} // namespace

TdmZyuParams::TdmZyuParams()
    : xpmZyuParams(new TZyParamManager(this, "xpmZyuParams",
                                       {{ZYUP_AnsId, "Anno &scolastico"},
                                        {ZYUP_DwgId, "&Istituto"},
                                        {ZYUP_AnfId, "Anno &finanziario"},
                                        {ZYUP_DwgAnfId, "Anno finanziario &dell'istituto"}}))
{
    xpmZyuParams->AfterCreateCtrl.Add(this, &TdmZyuParams::xpmZyuParamsAfterCreateCtrl);
    xpmZyuParams->OnFillListParam.Add(this, &TdmZyuParams::xpmZyuParamsFillListParam);
    xpmZyuParams->OnReadParam.Add(this, &TdmZyuParams::xpmZyuParamsReadParam);
    xpmZyuParams->OnWriteParam.Add(this, [](TZyComboBox &list, TZyXMLParam &param) {
        param.Value = QString::number(list.SelectedId().value_or(0));
    });
}

void TdmZyuParams::xpmZyuParamsAfterCreateCtrl(TZyComboBox &list, const TZyXMLParam &param)
{
    if (param.Name == ZYUP_AnsId) {
        years = &list;
        list.OnChange.Add(this, [this] {
            RefillInstitutes();
            RefillInstituteYears(); // the institute may have dropped out
        });
    } else if (param.Name == ZYUP_DwgId) {
        institutes = &list;
        list.setMinimumWidth(Scaled(230));
        list.OnChange.Add(this, &TdmZyuParams::RefillInstituteYears);
    } else if (param.Name == ZYUP_DwgAnfId) {
        instituteYears = &list;
    }
}

void TdmZyuParams::xpmZyuParamsFillListParam(TZyComboBox &list, const TZyXMLParam &param)
{
    const QVariant institute = xgvmGlobalVar.GetValues(ZYUP_DwgId);
    LoadEnumValues(*qqoZyGlobConn, list, listQueries[param.Name],
                   {{"ShowAggregate", BoolToInt(showAggregate)},
                    {"iDwgId", institute.toString().isEmpty() ? QVariant() : institute}});
}

void TdmZyuParams::xpmZyuParamsReadParam(TZyComboBox &list, const TZyXMLParam &param)
{
    if (!param.Value.isEmpty())
        list.SelectId(ToInteger(param.Value));
    if (&list == years)
        RefillInstitutes();
}

void TdmZyuParams::RefillInstitutes()
{
    Refill(*institutes, institutesOfYearSql,
           {{"iAnsId", years->SelectedId().value_or(-1)},
            {"ShowAggregate", BoolToInt(showAggregate)},
            {"OnlyAggregate", BoolToInt(onlyAggregate)}});
}

void TdmZyuParams::RefillInstituteYears()
{
    Refill(*instituteYears, instituteYearsSql, {{"iDwgId", institutes->SelectedId().value_or(-1)}});
}
