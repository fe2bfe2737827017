#pragma once

#include "addon/duplication/class_duplication_wizard.h"

/// Copies the assignments of some classes of a session to their counterparts in a session of another school year.
class TfmqrsCloneClsMatCmp : public ClassDuplicationWizard
{
public:
    TfmqrsCloneClsMatCmp(QWidget *parent, int sourceSession, const QComboBox &years);

    /// 0 while none is selected.
    int TargetSession() const { return cbNewSessione->SelectedId().value_or(0); }

protected:
    bool Duplicate(Write &write, int iClsId) override;
    QString Attempt(int iClsId) const override;
    void CheckButtons() override;

private:
    void LoadTargetSessions();

    const int OldiAnsSesDwgId;
    TZyComboBox *const cbNewSessione;
};
