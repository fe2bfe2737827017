#pragma once

#include "platform/forms/wizard.h"

/// Copies the assignments of some classes of a session to their counterparts in a session of another school year.
class TfmqrsCloneClsMatCmp : public TfmZyWizard
{
public:
    /// It offers the items of `years`, and proposes the one after the selected one.
    TfmqrsCloneClsMatCmp(QWidget *parent, int sourceSession, const QComboBox &years);

    /// 0 while none is selected.
    int TargetYear() const { return cbNewAnno->SelectedId().value_or(0); }
    int TargetSession() const { return cbNewSessione->SelectedId().value_or(0); }

protected:
    void CheckButtons() override;
    bool FormCloseQuery() override;

private:
    void CreateClassesPage();
    void CreateTargetPage();
    void LoadTargetSessions();
    /// Answers the classes that have no counterpart, one to a line.
    QString ExecuteClone();

    const int OldiAnsSesDwgId;
    TZyCheckList *clSelectClassi;
    TZyComboBox *cbNewAnno;
    TZyComboBox *cbNewSessione;
};
