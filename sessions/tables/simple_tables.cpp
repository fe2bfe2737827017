#include "sessions/tables/simple_tables.h"

#include "sessions/data_sets.h"

namespace {

const auto levelsSql = R"(
    SELECT iLivId, sLivLDesc, sLivSDesc, dDelete, iLocked FROM TLiv_Livelli WHERE dDelete IS NULL ORDER BY iLivId)";

const auto openMarksSql = R"(
    SELECT iPrpId, sPrpLDesc, sPrpSDesc, dDelete, iLocked FROM TPrp_Proposti WHERE dDelete IS NULL ORDER BY iPrpId)";

const auto typesSql = "SELECT iSfiId, sSfiLDesc, sSfiSDesc, iLocked FROM TSfi_SessFinale ORDER BY iSfiId";

const auto sessionsSql = "SELECT iSesId, sSesDesc, sSesNote, iLocked FROM TSes_Sessione ORDER BY iSesId";

// Without a scale, all the components.
const auto componentsSql = R"(
    SELECT iCmpId, sCmpLDesc, sCmpSDesc, dDelete, iCmpPeso, iLocked
    FROM TCmp_Componenti
    WHERE dDelete IS NULL AND (:iScaId IS NULL OR iCmpId IN (SELECT iCmpId FROM TCmpSca WHERE iScaId = :iScaId))
    ORDER BY iCmpId)";

const auto insertComponentSql = R"(
    INSERT INTO TCmp_Componenti (iCmpId, sCmpLDesc, sCmpSDesc, dDelete, iLocked, iCmpPeso)
    VALUES (:ZYGENID, :sCmpLDesc, :sCmpSDesc, :dDelete, 0, :iCmpPeso))";

// At the end of the scale, counted in the average and not a taxonomy.
const auto joinScaleSql = R"(
    INSERT INTO TCmpSca (iCmpScaId, iCmpId, iScaId, iCmpScaTass, iCmpScaInMedia, iLocked, iCmpScaOrdine)
    VALUES (:ZYGENID, :iCmpId, :iScaId, 0, 1, 0, (SELECT COUNT(*) + 1 FROM TCmpSca WHERE iScaId = :iScaId)))";

// A new component is numbered by counting, so a gap would put it in the middle of the scale.
const auto closeGapsSql = R"(
    UPDATE TCmpSca other
    SET iCmpScaOrdine = iCmpScaOrdine - (SELECT COUNT(*) FROM TCmpSca gone
                                         WHERE gone.iCmpId = :ZYCURRID AND gone.iScaId = other.iScaId
                                           AND gone.iCmpScaOrdine < other.iCmpScaOrdine)
    WHERE iScaId IN (SELECT iScaId FROM TCmpSca WHERE iCmpId = :ZYCURRID))";

const auto leaveScalesSql = "DELETE FROM TCmpSca WHERE iCmpId = :ZYCURRID";
const auto deleteComponentSql = "DELETE FROM TCmp_Componenti WHERE iCmpId = :ZYCURRID";

void TabsCtrlCreate(TZyCustomDBEdit &edit)
{
    edit.SetUpperCase(false);
}

TZySimpleTabProp Text(const QString &field, const QString &caption)
{
    return {.FieldName = field, .Caption = caption, .OnCtrlCreate = TabsCtrlCreate};
}

TZySimpleTabProp Number(const QString &field, const QString &caption)
{
    return {field, caption, TZySimpleTabProp::Type::Number};
}

struct SimpleTable
{
    const char *select;
    std::vector<TZySimpleTabProp> columns;
};

const std::map<TqrsTabType, SimpleTable> simpleTables{
    {ttLivelli, {levelsSql, {Text("sLivLDesc", "Descrizione lunga"), Text("sLivSDesc", "Descrizione breve")}}},
    {ttProposti, {openMarksSql, {Text("sPrpLDesc", "Descrizione lunga"), Text("sPrpSDesc", "Descrizione breve")}}},
    {ttComponenti,
     {componentsSql, {Text("sCmpLDesc", "Descrizione"), Text("sCmpSDesc", "Sigla"), Number("iCmpPeso", "Peso")}}},
    {ttScale, {scalesSql, {Text("sScaDesc", "Descrizione")}}},
    {ttSessFinale, {typesSql, {Text("sSfiLDesc", "Descrizione lunga"), Text("sSfiSDesc", "Descrizione breve")}}},
    {ttSessioni, {sessionsSql, {Text("sSesDesc", "Descrizione"), Text("sSesNote", "Note")}}},
};

/// In single-scale mode the components are those of the default scale, which they join and leave by themselves.
void TieToDefaultScale(TZyQueryCollection &components)
{
    components.Params.Add("iScaId", defaultScale);
    components.AutoBuildSQL = false;
    components.SQLInsert = {insertComponentSql, joinScaleSql};
    components.SQLDelete = {closeGapsSql, leaveScalesSql, deleteComponentSql};
    components.ZyBeforeExec.Add(&components, [&components](TZyQueryProp &prop, bool &) {
        if (!prop.Is(StatementKind::Insert, "TCMPSCA"))
            return;
        prop.Values.Add("iScaId", defaultScale);
        prop.Values.Add("iCmpId", components.LastGeneratedId());
    });
}

} // namespace

void ExecSimpleTable(TfrZySimpleTabEdit &frame, TqrsTabType type)
{
    if (type == ttComponenti && dmqrsDataSets->InsAutoCmpSca)
        TieToDefaultScale(*frame.xqcTab);
    const SimpleTable &table = simpleTables.at(type);
    frame.Execute(table.select, table.columns);
}
