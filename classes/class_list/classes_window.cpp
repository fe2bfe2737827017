#include "classes/class_list/classes_window.h"

#include "classes/class_list/class_plan_frames.h"
#include "classes/class_list/classes_frame.h"
#include "classes/class_list/duplication_wizard.h"
#include "platform/controls/widgets.h"

QPointer<TfmqrlClassi> fmqrlClassi;

TfmqrlClassi::TfmqrlClassi(QWidget *parent)
    : YearWindow(parent, "Classi"), frqrlClassi(Named<TfrqrlClassi>("frqrlClassi", this))
{
    auto *frqrlClassiPiani = Named<TfrqrlClassiPiani>("frqrlClassiPiani", this);
    auto *frqrlClassiPianiMaterie = Named<TfrqrlClassiPianiMaterie>("frqrlClassiPianiMaterie", this);
    frqrlClassiPiani->FollowMaster(*frqrlClassi->xdsMain, "iClsId");
    frqrlClassiPianiMaterie->FollowMaster(*frqrlClassiPiani->xdsMain, "iPstId");
    QSplitter *details = Split(Qt::Horizontal, {{frqrlClassiPiani, 3}, {frqrlClassiPianiMaterie, 2}});
    Body()->addWidget(Split(Qt::Vertical, {{frqrlClassi, 5}, {details, 4}}), 1);

    auto *obClassiClone = new TZyAction(
        this, "obClassiClone", {"Duplicazione Classi", "Duplicazione classi in altri anni", "DUPLICAZIONE", "Ctrl+D"},
        [this] { obClassiCloneClick(); });
    xoaAnnoScolastico->addSeparator();
    xoaAnnoScolastico->addAction(obClassiClone);
}

void TfmqrlClassi::ShowClasses(int iAnsId, int iDwgId)
{
    frqrlClassi->SetSediDataOwnerAnnoScol(iAnsId, iDwgId);
    frqrlClassi->DataSet()->Reopen({{"iAnsId", iAnsId}, {"iDwgId", iDwgId}});
}

void TfmqrlClassi::obClassiCloneClick()
{
    SettleEdits();
    const auto wizard = CreateForm<TfmqrlClassiClone>(this, *cbAnniScolastici);
    wizard->SetDataSetClassi(*frqrlClassi->DataSet());
    wizard->ShowTarget = [this, &wizard = *wizard] {
        cbAnniScolastici->SelectId(wizard.TargetYear());
        FollowSelectors();
        frqrlClassi->RebuildOrder();
    };
    wizard->ShowModal();
}
