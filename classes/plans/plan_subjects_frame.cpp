#include "classes/plans/plan_subjects_frame.h"

#include "classes/common/lookups.h"
#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"
#include "platform/controls/cursor.h"

namespace {

const auto subjectsSql = R"(
    SELECT rma.iMatRmaId, mat.sMatLDesc
    FROM TMatRma rma
    JOIN TMat_Materie mat ON mat.iMatId = rma.iMatId AND mat.dDelete IS NULL
    WHERE ##WHERE## AND rma.dDelete IS NULL)";

const auto roomsSql = R"(
    SELECT room.iTstUstId, ust.sUstLDesc, tst.sTstLDesc
    FROM TTstUst room
    JOIN TUst_UsoStanza ust ON ust.iUstId = room.iUstId
    JOIN TTst_TipoStanza tst ON tst.iTstId = room.iTstId
    WHERE ##WHERE## AND room.dDelete IS NULL)";

const auto hoursSql = "SELECT iOanId, iOanSettimanali, sOanLDesc FROM TOan_OreAn WHERE ##WHERE## AND dDelete IS NULL";
const auto categoriesSql = "SELECT iCmaId, sCmaDesc FROM TCma_CategMateria WHERE ##WHERE## AND dDelete IS NULL";
const auto axesSql = "SELECT iCompAsseId, sCompAsseDesc FROM TCompAsse WHERE ##WHERE## ORDER BY iCompAsseId";

} // namespace

TfrqrlPianiMaterie::TfrqrlPianiMaterie(QWidget *parent) : TfrZyOrdGrid(parent, "Materie")
{
    SetDataSet(dmqrlDataSets->xqcPianiMaterie);
    SetQueryOrder(TdmqrlDataSets::qquOrderPianiMaterie, "iMatRmaPstId", "iMatRmaPstOrdine");
    SetOrderedRows(TdmqrlDataSets::orderedPlanRows);
    SetColumns({{"iMatRmaPstOrdine", "Ordine", 40},
                {"sMatLDesc", "Materia", 256},
                {"sMatCodUser", "Codice", 42},
                {"iMatRmaPstInMedia", "In Media"},
                {"sCompAsseDesc", "Asse competenze", 200},
                {"iOanSettimanali", "Ore settimanali"}});
    BuildDetailPage();

    AddSeparator();
    TZyAction *acReorder =
        AddAction("acReorder", {"Ricalcolo ordine", "Ricalcolo ordine materie", "format-list-ordered"},
                  [this] { acReorderExecute(); });
    acReorder->EnabledWhen([this] { return xdsMain->HasStoredRow() && !xdsMain->IsEditing(); });
}

void TfrqrlPianiMaterie::xacDeleteExecute()
{
    if (MayDeletePlanSubject(DataSet()->AsInteger("iPstId"), DataSet()->AsInteger("iMatId")))
        TfrZyOrdGrid::xacDeleteExecute();
}

void TfrqrlPianiMaterie::grFrameDrawColumnCell(GridCell &cell)
{
    if (SameName(cell.field, u"iMatRmaPstInMedia") && !cell.row[cell.field].isNull())
        cell.text = cell.row[cell.field] == 0 ? " No" : " Si";
}

void TfrqrlPianiMaterie::BuildDetailPage()
{
    auto page = DetailPage();
    page.Lookup("xdliMatRmaId", "Materia", {.list = subjectsSql, .key = "iMatRmaId", .shows = "sMatLDesc"});
    page.Beside().Lookup("xdliOanId", "Ore settimanali",
                         {.list = hoursSql, .key = "iOanId", .shows = "sOanLDesc", .columns = {{1, "Descrizione"}}});
    page.Lookup("xdliAdiId", "Area disciplinare", DisciplineAreaLookup());
    page.Beside().Number("xdeiMatRmaPstnInseg", "nr.Insegnanti Copresenza", "iMatRmaPstnInseg");
    page.Lookup("xdliCmaId", "Categoria", {.list = categoriesSql, .key = "iCmaId", .shows = "sCmaDesc"});
    page.Beside().Lookup("xdliTstUstId", "Locale",
                         {.list = roomsSql,
                          .key = "iTstUstId",
                          .shows = "sUstLDesc",
                          .columns = {{1, "Uso Stanza"}, {2, "Tipo Stanza"}}});
    page.Check("xdciMatRmaPstInMedia", "In media voti", "iMatRmaPstInMedia")->SetDefaultValue(1);
    page.Beside().Lookup("xdliCompAsseId", "Asse competenze",
                         {.list = axesSql,
                          .key = "iCompAsseId",
                          .shows = "sCompAsseDesc",
                          .columns = {{.Column = 1, .Title = "Descrizione", .OrderByClause = "iCompAsseId"}}});
}

void TfrqrlPianiMaterie::acReorderExecute()
{
    Form().SettleEdits();
    if (!Confirm("Confermi il ricalcolo dell'ordine delle materie?"))
        return;
    const WaitCursor wait;
    RebuildOrder();
}
