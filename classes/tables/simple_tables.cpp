#include "classes/tables/simple_tables.h"

namespace {

constexpr auto text = TZySimpleTabProp::Type::Text;
constexpr auto number = TZySimpleTabProp::Type::Number;

/// Keeps the case that the clerk types.
void TabsCtrlCreate(TZyCustomDBEdit &edit)
{
    edit.SetUpperCase(false);
}

struct SimpleTable
{
    TqrlTabType kind;
    const char *sql;
    std::vector<TZySimpleTabProp> columns;
};

const SimpleTable simpleTables[] = {
    {ttOreSett,
     R"(SELECT iOanId, sOanLDesc, sOanSDesc, iOanSettimanali, iOanAnnuali, dDelete, iLocked
        FROM TOan_OreAn
        WHERE dDelete IS NULL
        ORDER BY iOanSettimanali)",
     {{"sOanLDesc", "Descrizione", text, 100},
      {"iOanSettimanali", "Ore settimanali", number, 100},
      {"iOanAnnuali", "Ore annuali", number, 100}}},
    {ttAreeDisc,
     R"(SELECT iAdiId, sAdiLDesc, sAdiSDesc, dDelete, iLocked
        FROM TAdi_AreeDiscip
        WHERE dDelete IS NULL
        ORDER BY sAdiLDesc)",
     {{"sAdiLDesc", "Descrizione"}, {"sAdiSDesc", "Sigla"}}},
    {ttAnniCorso,
     R"(SELECT iAcsId, sAcsLDesc, sAcsSDesc, iAcsAnnoCorso, dDelete, iLocked
        FROM TAcs_AnniCorso
        WHERE dDelete IS NULL
        ORDER BY sAcsSDesc)",
     {{"sAcsLDesc", "Descrizione"}, {"sAcsSDesc", "Sigla"}, {"iAcsAnnoCorso", "Anno di corso", number, 50}}},
    {ttSezioni,
     R"(SELECT iSezId, sSezLDesc, sSezSDesc, dDelete, iLocked, sSezSidi
        FROM TSez_Sezioni
        WHERE dDelete IS NULL
        ORDER BY sSezLDesc)",
     {{"sSezLDesc", "Descrizione", text, 100, TabsCtrlCreate},
      {"sSezSDesc", "Sigla", text, 50},
      {"sSezSidi", "Sigla SIDI", text, 50}}},
    {ttSperim,
     R"(SELECT iSpeId, sSpeDesc, sSpeCod, dDelete, iLocked, dInsert
        FROM TSpe_Sperimentaz
        WHERE dDelete IS NULL
        ORDER BY sSpeDesc)",
     {{"sSpeDesc", "Descrizione"}, {"sSpeCod", "Sigla", text, 100}}},
    {ttDiplomi,
     "SELECT iDplId, sDplLDesc, sDplSDesc FROM TDpl_Diplomi ORDER BY sDplLDesc",
     {{"sDplLDesc", "Descrizione"}, {"sDplSDesc", "Sigla"}}},
    {ttClasDebiti,
     "SELECT iCldId, sCldLDesc, sCldSDesc FROM TCld_Clas_Debiti ORDER BY sCldLDesc",
     {{"sCldLDesc", "Descrizione"}, {"sCldSDesc", "Sigla"}}},
};

} // namespace

void ExecSimpleTable(TfrZySimpleTabEdit &frame, TqrlTabType kind)
{
    const SimpleTable &table = *std::ranges::find(simpleTables, kind, &SimpleTable::kind);
    frame.Execute(table.sql, table.columns);
}
