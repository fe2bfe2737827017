#include "dbalign/engine/backup_record.h"

#include "dbalign/engine/system_information.h"
#include "platform/db/query.h"

QString ManualBackup::Entry(const QString &name) const
{
    for (const QString &entry : description.split(';')) {
        if (SameName(entry.section('=', 0, 0).trimmed(), name))
            return entry.section('=', 1).trimmed();
    }
    return {};
}

std::optional<ManualBackup> LastManualBackup(TZySQLConnection &connection)
{
    const auto sql = R"(
        SELECT FIRST 1 sYLogUsrLogin, sYLogDesc, DATEDIFF(MILLISECOND FROM dYLogDataOra TO CURRENT_TIMESTAMP) AS age
        FROM TYLog
        WHERE sYLogAppCod = 'WQT' AND sYLogActCod = 'MANBCK' AND sYLogDesc LIKE '%Backup manuale COMPLETATO;%'
        ORDER BY dYLogDataOra DESC)";
    try {
        const std::optional<Record> row = SelectRow(connection, sql);
        if (!row || (*row)["sYLogUsrLogin"].isNull() || ToNumber((*row)["age"]) < 0)
            return std::nullopt;
        return ManualBackup{std::chrono::milliseconds(qRound64(ToNumber((*row)["age"]))),
                            (*row)["sYLogUsrLogin"].toString(), (*row)["sYLogDesc"].toString()};
    } catch (const EZyException &) {
        return std::nullopt;
    }
}

bool IsRecent(const std::optional<ManualBackup> &backup)
{
    return backup && backup->age < ManualBackup::tooOld;
}

void Scrive_DBLog_Forzatura(TZySQLConnection &connection)
{
    const auto sql = R"(
        INSERT INTO TYLog (iYLogId, sYLogUsrLogin, sYLogAppCod, sYLogAppDesc, sYLogActCod, dYLogDataOra, sYLogDesc)
        VALUES ((SELECT l_iCntId FROM PYSetGetId('TYLOG', 0)), 'ADMIN!', 'JAL', 'Allineamento DB', 'NOBCK_FORCE',
                CURRENT_TIMESTAMP,
                'Forza allineamento in assenza di backup: operatore avvisato!; DBVer='
                || (SELECT FIRST 1 iYVerMaj || '.' || iYVerMin || '.' || iYVerRel
                    FROM TYVer_Versione
                    ORDER BY iYVerMaj DESC, iYVerMin DESC, iYVerRel DESC)
                || '; Client=' || CAST(:ClientName AS VARCHAR(255))
                || '; User=' || CAST(:UserName AS VARCHAR(255)) || ';'))";
    try {
        Execute(connection, sql, {{"ClientName", GrabComputerName()}, {"UserName", GrabUserName()}});
    } catch (const EZyException &) {
        return; // a missing remark is no reason to stop an alignment
    }
}
