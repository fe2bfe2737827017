#include "classes/plans/plans_window.h"

#include "classes/common/lookups.h"
#include "classes/data_sets.h"
#include "classes/guards/grade_guards.h"
#include "classes/plans/plan_subjects_frame.h"
#include "platform/controls/messages.h"
#include "platform/controls/widgets.h"
#include "platform/data/door.h"

QPointer<TfmqrlPianiStudio> fmqrlPianiStudio;

namespace {
constexpr int rightToDuplicatePlans = 448;
}

TfrqrlPianiStudio::TfrqrlPianiStudio(QWidget *parent) : TfrZyDBRWGrid(parent, "Piani di studio")
{
    SetDataSet(dmqrlDataSets->xqcPianiStudio);
    SetColumns({{"sPstLDesc", "Descrizione", 259},
                {"sPstSDesc", "Sigla", 106},
                {"iPstTotOreSett", "Totale ore settimanali"},
                {"iPstTotOre", "Totale ore anno"}});

    auto page = DetailPage();
    page.Text("xdesPstLDesc", "Descrizione", "sPstLDesc");
    page.Text("xdesPstSDesc", "Sigla", "sPstSDesc");
    page.Lookup("xdliIndId", "Indirizzo", TrackLookup());
    page.Number("xdeiPstTotOre", "Totale ore anno", "iPstTotOre")->setMaxLength(4);

    AddSeparator();
    TZyAction *acClonePst = AddAction("acClonePst", {"Duplica", "Duplica piano di studio", "DUPLICAZIONE"},
                                      [this] { acClonePstExecute(); });
    // Asked once: the condition runs at every idle moment, which is no place for a query.
    const bool entitled = qqoZyGlobConn->AccessProfile(rightToDuplicatePlans);
    acClonePst->EnabledWhen([this, entitled] { return entitled && xdsMain->HasStoredRow() && !xdsMain->IsEditing(); });
}

void TfrqrlPianiStudio::xacDeleteExecute()
{
    if (MayDeletePlan(DataSet()->AsInteger("iPstId")))
        TfrZyDBRWGrid::xacDeleteExecute();
}

void TfrqrlPianiStudio::acClonePstExecute()
{
    Form().SettleEdits();
    if (!Confirm("Confermi la duplicazione ?"))
        return;
    const int copy = DoClonePst();
    DataSet()->Refresh();
    if (copy > 0)
        DataSet()->Locate({{"iPstId", copy}});
}

int TfrqrlPianiStudio::DoClonePst()
{
    const QVariant iPstId = DataSet()->Value("iPstId");
    int copy = 0;
    // Named after the plan, so that a duplication whose answer was lost, and which took place, is not made again.
    const WriteOutcome outcome =
        PassDoor(*dmqrlDataSets->SQLConnection, {this, "clone plan " + iPstId.toString()}, [&](Write &write) {
            copy = ExecProc(*dmqrlDataSets->SQLConnection, "PQRL_CLONEPST", {{"iPstId", iPstId}})["iNewPstId"].toInt();
            write.Inserted("TPst_PianiStudio", {{"iPstId", copy}});
        });
    Tell(outcome);
    return outcome.Written() ? copy : 0;
}

TfmqrlPianiStudio::TfmqrlPianiStudio(QWidget *parent) : TfmZyChildDB(parent, "Piani di Studio")
{
    auto *frqrlPianiStudio = Named<TfrqrlPianiStudio>("frqrlPianiStudio", this);
    auto *frqrlPianiMaterie = Named<TfrqrlPianiMaterie>("frqrlPianiMaterie", this);
    frqrlPianiMaterie->FollowMaster(*frqrlPianiStudio->xdsMain, "iPstId");
    Body()->addWidget(Split(Qt::Vertical, {{frqrlPianiStudio, 4}, {frqrlPianiMaterie, 5}}), 1);
}

void TfmqrlPianiStudio::FormShow()
{
    TfmZyChildDB::FormShow();
    dmqrlDataSets->xqcPianiStudio->Open();
}
