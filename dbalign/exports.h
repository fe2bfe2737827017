#pragma once

#include "platform/db/connection.h"

#include <chrono>

// What the host binds by name. None of these raises: each reports 0 or -1. The connection stays the host's, but is
// closed and reopened along the way.

extern "C" {

/// Brings the database from the found to the requested version, behind a modal wizard. An empty `code` means "JX". Of
/// `deltaPath` only the folder counts, up to the last separator; `logFolder` must end with one.
void alignDB(TZySQLConnection &connection, const QString &description, const QString &found, const QString &requested,
             const QString &code, int &result, const QString &deltaPath, const QString &logFolder);

/// The same with no window at all, for a command line: each line of the log goes to the standard output too. Nobody is
/// asked about the backup: the system log must tell of a recent one, or else `withoutBackup` lets the run go on
/// regardless. When the result is -1, `reason` says what stopped the run.
void alignDBUnattended(TZySQLConnection &connection, const QString &description, const QString &found,
                       const QString &requested, const QString &code, bool withoutBackup, int &result, QString &reason,
                       const QString &deltaPath, const QString &logFolder);

// The recompiler: `Init`, `CompileProcedure` until it answers true, `CompileTrigger` likewise, and `Final`.

void Init(TZySQLConnection &connection, int &status, QString &message);
bool CompileProcedure(int &total, int &current, int &status, QString &message, QString &name);
bool CompileTrigger(int &total, int &current, int &status, QString &message, QString &name);
void Final(int &status, QString &message);
}

/// Without a manual backup on record younger than this, the wizard warns and `alignDBUnattended` refuses to start.
inline constexpr std::chrono::hours recentBackupAge{13};
