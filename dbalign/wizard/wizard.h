#pragma once

#include "dbalign/wizard/backup_warning.h"
#include "dbalign/wizard/panels.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>

class TdmJal;

enum TfjlDialogGuiStatus {
    fjldGuiAlignInfo,
    fjldGuiAlignWarning_UnCheked,
    fjldGuiAlignWarning_Cheked,
    fjldGuiAlignActivity,
    fjldGuiTooMuchUsers,
    fjldGuiDeltaSqlErr,
    fjldGuiWorking,
    fjldGuiDeleteCopyUnZipFile,
    fjldGuiError,
    fjldGuiAbort,
    fjldGuiEnd,
};

/// Leads the user through an alignment: the explanation, the backup, the run and its outcome. Only its last button
/// closes it.
class TfmJalDialog : public TfmZyVuota
{
public:
    TfmJalDialog(QWidget *parent, TdmJal &engine);

    void FormCreate() override { setGuiStatus(fjldGuiAlignInfo); }
    void reject() override {}

    TfjlDialogGuiStatus GuiStatus() const { return status; }
    bool CompileAfterEachDelta() const { return ckCompileAfterEachDelta->isChecked(); }
    void ShowProgress();

private:
    void AddPage(const QString &name, QWidget *details, std::initializer_list<QWidget *> options);

    void setGuiStatus(TfjlDialogGuiStatus value);
    void ShowStatus();
    void DoWorkOfStatus();

    void goForward();
    void goBackward();
    void buAbortClick();
    void rbBackupDoneClick();
    void rbBackupNoDoneClick();

    TdmJal &engine;
    TfjlDialogGuiStatus status = fjldGuiAlignInfo;
    BackupVerdict backup = BackupRecent;

    GeneralPanel *generalPanel;
    QStackedWidget *pgAlign;
    QLabel *rcInfo;
    QRadioButton *rbBackupNoDone;
    QRadioButton *rbBackupDone;
    ProgressPanel *progressPanel;
    QCheckBox *ckCompileAfterEachDelta;
    QLabel *laInfo;
    QPushButton *buGoBack;
    QPushButton *buGoForward;
    QPushButton *buAbort;
};
