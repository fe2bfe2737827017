#include "dbalign/engine/unattended.h"

using namespace std::chrono;

namespace {

QString AgeOf(const std::optional<ManualBackup> &backup)
{
    if (!backup)
        return "Il log di sistema non dice a quando risale l'ultimo backup manuale.";
    return QString("L'ultimo backup manuale risale a %1 giorni, %2 ore, %3 minuti fa.")
        .arg(backup->age / 24h)
        .arg(backup->age % 24h / 1h)
        .arg(backup->age % 1h / 1min);
}

} // namespace

UnattendedAlignment::UnattendedAlignment(TZySQLConnection &connection, AlignmentRequest request, bool withoutBackup)
    : TdmJal(connection, std::move(request)), withoutBackup(withoutBackup)
{
    log.AlsoToStandardOutput();
}

bool UnattendedAlignment::ShowModalUserDialog()
{
    const std::optional<ManualBackup> backup = LastManualBackup(connection);
    return BackupAllowsTheRun(backup) && loadAndVerifyDeltaSqlFile() &&
           TakeOffLineAndAlign(!IsRecent(backup)) == Outcome::Aligned;
}

bool UnattendedAlignment::BackupAllowsTheRun(const std::optional<ManualBackup> &backup)
{
    if (IsRecent(backup)) {
        log.SendMsgToLog(AgeOf(backup));
        return true;
    }
    if (withoutBackup) {
        log.SendMsgToLog(AgeOf(backup) + " L'allineamento prosegue senza un backup recente, come chiesto con "
                                         "--without-backup.");
        return true;
    }
    const QString refusal =
        AgeOf(backup) + QString(" Senza un backup delle ultime %1 ore l'allineamento va chiesto con --without-backup.")
                            .arg(ManualBackup::tooOld.count());
    log.SendErrToLog(refusal);
    EndWithError(refusal);
    return false;
}
