#include "sessions/year/sessions_window.h"

#include "platform/controls/widgets.h"
#include "sessions/data_sets.h"
#include "sessions/year/classes_frame.h"
#include "sessions/year/sessions_frame.h"

QPointer<TfmqrsAnsSesDwg> fmqrsAnsSesDwg;

TfmqrsAnsSesDwg::TfmqrsAnsSesDwg(QWidget *parent)
    : TfmqrsCmbAnsBase(parent, "Associazione Anno - Sessioni - Classi"),
      frqrsAnsSesDwg(Named<TfrqrsAnsSesDwg>("frqrsAnsSesDwg", this)),
      frqrsClsSes(Named<TfrqrsClsSes>("frqrsClsSes", this))
{
    frqrsClsSes->FollowMaster(*frqrsAnsSesDwg->xdsMain, "iAnsSesDwgId");
    QSplitter *spSplitter1 = Split(Qt::Vertical, {{frqrsAnsSesDwg, 2}, {frqrsClsSes, 3}});
    spSplitter1->setObjectName("spSplitter1");
    Body()->addWidget(spSplitter1);
    cbAnniScolastici->OnChange.Add(this, [this] { ShowYear(GetSelectediAnsId()); });
}

void TfmqrsAnsSesDwg::FormShow()
{
    TfmqrsCmbAnsBase::FormShow();
    ShowYear(xgvmGlobalVar.AsInteger(ZYUP_AnsId));
}

void TfmqrsAnsSesDwg::ShowYear(int iAnsId)
{
    dmqrsDataSets->xqcAnsSesDwg->Reopen({{"iDwgId", xgvmGlobalVar.AsInteger(ZYUP_DwgId)}, {"iAnsId", iAnsId}});
    frqrsClsSes->SetAnsId(iAnsId);
    frqrsAnsSesDwg->SetAnsId(iAnsId);
}
