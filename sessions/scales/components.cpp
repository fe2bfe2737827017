#include "sessions/scales/components.h"

#include "platform/controls/widgets.h"
#include "sessions/data_sets.h"
#include "sessions/refusals.h"
#include "sessions/scales/scale_frames.h"

namespace {

const auto componentsSql =
    "SELECT iCmpId, sCmpLDesc, sCmpSDesc FROM TCmp_Componenti WHERE ##WHERE## AND dDelete IS NULL";

const QString marksSql =
    "SELECT FIRST 1 1 FROM TClsMatCmp assigned WHERE assigned.iCmpScaId = :iCmpScaId AND " + assignedHasMarks;

} // namespace

TfrqrsCmpSca::TfrqrsCmpSca(QWidget *parent) : TfrZyOrdGrid(parent, "Componenti")
{
    SetDataSet(dmqrsDataSets->xqcCmpSca);
    SetQueryOrder(TdmqrsDataSets::qquOrderCmpSca, "iCmpScaId", "iCmpScaOrdine");
    SetColumns({{"sCmpLDesc", "Componente", 250},
                {"iCmpScaTass", "Tassonomia", 100},
                {"iCmpScaInMedia", "In media", 100},
                {"iCmpScaOrdine", "Ordine", 80}});

    auto page = DetailPage();
    auto *xdliCmpId = page.Lookup("xdliCmpId", "Componente",
                                  {.list = componentsSql,
                                   .key = "iCmpId",
                                   .shows = "sCmpLDesc",
                                   .columns = {{1, "Descrizione lunga"}, {2, "Descrizione breve"}}});
    RefuseChoiceWhen(*xdliCmpId, *DataSet(), marksSql,
                     "La componente ha dei voti o delle tassonomie e non può essere sostituita.");
    page.Check("xdciCmpScaTass", "Tassonomia", "iCmpScaTass");
    page.Check("xdciCmpScaInMedia", "In media", "iCmpScaInMedia");
}

TfmqrsScaCmp::TfmqrsScaCmp(QWidget *parent) : TfmZyChildDB(parent, "Associazione Scale - Componenti")
{
    auto *scales = Named<TfrqrsScaleRW>("frqrsSca_Scale", this);
    auto *components = Named<TfrqrsCmpSca>("frqrsCmpSca", this);
    components->FollowMaster(*scales->xdsMain, "iScaId");
    Body()->addWidget(Split(Qt::Vertical, {{scales, 1}, {components, 2}}));
}

void TfmqrsScaCmp::FormShow()
{
    TfmZyChildDB::FormShow();
    dmqrsDataSets->xqcSca_Scale->Open();
}
