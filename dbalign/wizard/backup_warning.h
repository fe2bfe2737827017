#pragma once

#include "dbalign/engine/backup_record.h"
#include "platform/forms/form.h"

enum BackupVerdict { BackupRefused = -1, BackupRecent = 0, BackupWaived = 1 };

/// Looks for a recent manual backup in the system log. Without one it warns, and answers what the user decides.
BackupVerdict VerifyLastBackup(TZySQLConnection &connection, QWidget *parent);

/// The warning that there is no recent backup. `mrOk` means going on regardless.
class TfmWarn : public TfmZyVuota
{
public:
    TfmWarn(QWidget *parent, const QString &warning);

private:
    void acIgnoreExecute() { SetModalResult(mrOk); }
    void acCancelExecute() { SetModalResult(mrCancel); }
};
