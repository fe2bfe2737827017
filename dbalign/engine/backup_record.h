#pragma once

#include "dbalign/exports.h"
#include "platform/db/connection.h"

#include <chrono>
#include <optional>

/// The last manual backup, as the system log tells of it.
struct ManualBackup
{
    std::chrono::milliseconds age;
    QString login;
    QString description; ///< entries of the form name=value, each ended by a semicolon

    /// An alignment goes on without a question only after a backup younger than this.
    static constexpr std::chrono::hours tooOld = recentBackupAge;

    /// The value of an entry of the description; empty when it has none.
    QString Entry(const QString &name) const;
};

/// Nothing when the log does not tell: it cannot be read, has no such row, or dates it in the future.
std::optional<ManualBackup> LastManualBackup(TZySQLConnection &connection);
bool IsRecent(const std::optional<ManualBackup> &backup);

/// Records in the system log who went on without a recent backup.
void Scrive_DBLog_Forzatura(TZySQLConnection &connection);
