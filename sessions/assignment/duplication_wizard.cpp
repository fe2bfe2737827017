#include "sessions/assignment/duplication_wizard.h"

#include "platform/data/context.h"
#include "sessions/assignment/assignments.h"
#include "sessions/assignment/session_lists.h"

namespace {

const ClassDuplicationWizard::Wording wording{
    .caption = "Duplicazione Classi/Materie/Componenti",
    .yearHeading = "Anno scolastico in cui duplicare le classi/materie/componenti",
    .notDuplicated = "Classi non duplicate perchè non presenti nel nuovo anno scolastico: ",
};

} // namespace

TfmqrsCloneClsMatCmp::TfmqrsCloneClsMatCmp(QWidget *parent, int sourceSession, const QComboBox &years)
    : ClassDuplicationWizard(parent, wording, years, *qqoZyGlobConn), OldiAnsSesDwgId(sourceSession),
      cbNewSessione(new TZyComboBox(this, "cbNewSessione"))
{
    setObjectName("fmqrsCloneClsMatCmp");
    for (const Record &row : ClassesOfSession(OldiAnsSesDwgId))
        clSelectClassi->Add({ToInteger(row["iClsId"]), row["sClsDesc"].toString()}, true);
    AddTargetList("Sessione in cui duplicare le classi/materie/componenti", cbNewSessione);
    cbNewAnno->OnChange.Add(this, &TfmqrsCloneClsMatCmp::LoadTargetSessions);
    LoadTargetSessions();
}

bool TfmqrsCloneClsMatCmp::Duplicate(Write &write, int iClsId)
{
    return CloneAssignments(write, iClsId, OldiAnsSesDwgId, TargetSession());
}

QString TfmqrsCloneClsMatCmp::Attempt(int iClsId) const
{
    return QString("clone the assignments of class %1 from session %2 into session %3")
        .arg(iClsId)
        .arg(OldiAnsSesDwgId)
        .arg(TargetSession());
}

void TfmqrsCloneClsMatCmp::CheckButtons()
{
    ClassDuplicationWizard::CheckButtons();
    if (TargetSession() == 0)
        buOk->setEnabled(false);
}

void TfmqrsCloneClsMatCmp::LoadTargetSessions()
{
    LoadSessioni(*cbNewSessione, TargetYear());
    CheckButtons();
}
