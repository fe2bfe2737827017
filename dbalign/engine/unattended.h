#pragma once

#include "dbalign/engine/backup_record.h"
#include "dbalign/engine/engine.h"

/// An alignment that nobody attends, started from a command line: no window opens, every line of the log goes to the
/// standard output too, and the question of the backup is answered by the system log or by whoever started it.
class UnattendedAlignment : public TdmJal
{
public:
    /// Without a recent backup on record, the run goes on only `withoutBackup`.
    UnattendedAlignment(TZySQLConnection &connection, AlignmentRequest request, bool withoutBackup);

protected:
    bool ShowModalUserDialog() override;
    /// The failure reaches the caller as `Failure()`, and the rest is in the log.
    void Tell(const EZyException &) override {}
    /// It was logged before the run began.
    void LogBackupAnswer() override {}
    /// The log tells how far it has got.
    void ShowProgress() override {}
    /// Once, at the end.
    bool CompilesAfterEachScript() const override { return false; }

private:
    /// Whether the run may go on, which the log then tells.
    bool BackupAllowsTheRun(const std::optional<ManualBackup> &backup);

    const bool withoutBackup;
};
