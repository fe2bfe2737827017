#include "classes/class_list/class_plan_frames.h"

#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"

namespace {
const auto plansSql = "SELECT iPstId, sPstLDesc FROM TPst_PianiStudio WHERE ##WHERE## AND dDelete IS NULL";
}

TfrqrlClassiPiani::TfrqrlClassiPiani(QWidget *parent) : TfrZyDBRWGrid(parent, "Piani di studio")
{
    SetDataSet(dmqrlDataSets->xqcClassiPiani);
    SetColumns({{"sPstLDesc", "Piani di studio"}});
    DetailPage().Lookup("xdliPstId", "Piano di studio", {.list = plansSql, .key = "iPstId", .shows = "sPstLDesc"});
}

void TfrqrlClassiPiani::xacDeleteExecute()
{
    if (MayDeleteClassPlan(DataSet()->AsInteger("iClsId"), DataSet()->AsInteger("iPstId")))
        TfrZyDBRWGrid::xacDeleteExecute();
}

TfrqrlClassiPianiMaterie::TfrqrlClassiPianiMaterie(QWidget *parent) : TfrZyDBROGrid(parent, "Materie")
{
    SetDataSet(dmqrlDataSets->xqcClassiPianiMaterieRO);
    SetColumns({{"iMatRmaPstOrdine", "Ordine", 40},
                {"sMatLDesc", "Materia", 128},
                {"sMatCodUser", "Cod.", 32},
                {"iOanSettimanali", "Ore sett.", 44}});
}
