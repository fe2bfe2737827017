#include "sessions/assignment/assignment_window.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "sessions/assignment/assignment_frame.h"
#include "sessions/assignment/duplication_wizard.h"
#include "sessions/assignment/session_lists.h"

#include <QToolButton>

TfmqrsClsMatCmp::TfmqrsClsMatCmp(QWidget *parent)
    : TfmqrsCmbAnsBase(parent, "Associazione Classi - Materie - Componenti"),
      cbAnsSesDwg(new TZyComboBox(this, "cbAnsSesDwg"))
{
    cbAnsSesDwg->setMinimumWidth(Scaled(200));
    AddSelector(new TZyToolBar(this, "paAnsSesDwg"), "laSessioni", "&Sessione", cbAnsSesDwg);
    cbAnniScolastici->OnChange.Add(this, [this] { ShowYear(DefaultiAnsSesDwgId); });
    cbAnsSesDwg->OnChange.Add(this, &TfmqrsClsMatCmp::ShowSession);

    auto *sbCloneClsMatCmp = Named<QToolButton>("sbCloneClsMatCmp", this);
    sbCloneClsMatCmp->setIcon(StockImage("DUPLICAZIONE"));
    sbCloneClsMatCmp->setToolTip("Duplicazione Classi-Materie-Componenti");
    Connect(sbCloneClsMatCmp, &QToolButton::clicked, this, [this] { Duplicate(); });
    ControlBar()->addWidget(sbCloneClsMatCmp);

    frqrsClsMatCmp = Named<TfrqrsClsMatCmp>("frqrsClsMatCmp", this);
    Body()->addWidget(frqrsClsMatCmp, 1);
}

void TfmqrsClsMatCmp::SetDefaultiAnsSesDwgId(int value)
{
    if (std::exchange(DefaultiAnsSesDwgId, value) != value)
        ShowYear(value);
}

void TfmqrsClsMatCmp::FormShow()
{
    TfmqrsCmbAnsBase::FormShow();
    ShowYear(DefaultiAnsSesDwgId);
}

void TfmqrsClsMatCmp::ShowYear(int preferredSession)
{
    // No year is selected when the institute does not have the context year.
    const int year = cbAnniScolastici->SelectedId().value_or(0);
    LoadSessioni(*cbAnsSesDwg, year);
    if (!cbAnsSesDwg->SelectId(preferredSession))
        cbAnsSesDwg->setCurrentIndex(0);
    frqrsClsMatCmp->SetSelectediAnsId(year);
    ShowSession();
}

void TfmqrsClsMatCmp::ShowSession()
{
    frqrsClsMatCmp->SetSelectediAnsSesDwgId(cbAnsSesDwg->SelectedId().value_or(0));
}

void TfmqrsClsMatCmp::Duplicate()
{
    const auto wizard =
        CreateForm<TfmqrsCloneClsMatCmp>(this, cbAnsSesDwg->SelectedId().value_or(0), *cbAnniScolastici);
    wizard->ShowTarget = [this, &wizard = *wizard] {
        cbAnniScolastici->SelectId(wizard.TargetYear());
        ShowYear(wizard.TargetSession());
    };
    wizard->ShowModal();
}
