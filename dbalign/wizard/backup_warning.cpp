#include "dbalign/wizard/backup_warning.h"

#include "dbalign/engine/system_information.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/db/query.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

using namespace std::chrono;

namespace {

constexpr hours tooOld{13};

const QString riskText =
    "L'allineamento del database, pur necessario, è una operazione \"a rischio\" e il BACKUP MANUALE è l'unica "
    "garanzia di salvaguardia dei dati in caso di errore.\r\n\r\n"
    "La presenza di eventuali BACKUP AUTOMATICI non rappresenta invece una garanzia, ma solo una possibilità in più "
    "di recupero dei dati in caso di problemi.\r\n\r\n"
    "CONTINUARE NELLA PROCEDURA DI ALLINEMANTO SENZA PRIMA EFFETTUARE UN NUOVO BACKUP MANUALE POTREBBE COMPORTARE LA "
    "PERDITA DEI DATI PER TUTTE LE AREE.\r\n\r\n";

struct Backup
{
    milliseconds age;
    QString login;
    QString description; ///< entries of the form name=value, each ended by a semicolon
};

/// Nothing when the log does not tell: it cannot be read, has no such row, or dates it in the future.
std::optional<Backup> LastManualBackup(TZySQLConnection &connection)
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
        return Backup{milliseconds(qRound64(ToNumber((*row)["age"]))), (*row)["sYLogUsrLogin"].toString(),
                      (*row)["sYLogDesc"].toString()};
    } catch (const EZyException &) {
        return std::nullopt;
    }
}

QString Entry(const Backup &backup, const QString &name)
{
    for (const QString &entry : backup.description.split(';')) {
        if (SameName(entry.section('=', 0, 0).trimmed(), name))
            return entry.section('=', 1).trimmed();
    }
    return {};
}

QString WarningAbout(const std::optional<Backup> &backup)
{
    if (!backup) {
        return "ATTENZIONE: il sistema non è in grado di determinare a quando risale l'ultimo BACKUP MANUALE di questo "
               "database.\r\n\r\n" +
               riskText;
    }
    const QString elapsed = QString("ATTENZIONE: sono già trascorsi %1 giorni, %2 ore, %3 minuti dall'esecuzione "
                                    "dell'ultimo BACKUP MANUALE di questo database.\r\n\r\n")
                                .arg(backup->age / 24h)
                                .arg(backup->age % 24h / 1h)
                                .arg(backup->age % 1h / 1min);
    return elapsed + riskText +
           QString("Altre informazioni sull'esecuzione dell'ultimo BACKUP MANUALE:\r\n\r\n"
                   "Postazione da cui è stato eseguito: %1\r\n"
                   "Esecutore (utente di rete): %2\r\n"
                   "Esecutore (utente del database): %3\r\n")
               .arg(Entry(*backup, "Client"), Entry(*backup, "User"), backup->login);
}

} // namespace

BackupVerdict VerifyLastBackup(TZySQLConnection &connection, QWidget *parent)
{
    const std::optional<Backup> backup = LastManualBackup(connection);
    if (backup && backup->age < tooOld)
        return BackupRecent;
    return CreateForm<TfmWarn>(parent, WarningAbout(backup))->ShowModal() == mrOk ? BackupWaived : BackupRefused;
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

TfmWarn::TfmWarn(QWidget *parent, const QString &warning) : TfmZyVuota(parent, "ATTENZIONE")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetSize(600, 400);

    auto *memo = Named<QPlainTextEdit>("meWarning", warning, this);
    memo->setReadOnly(true);
    memo->setTabChangesFocus(true);
    memo->setStyleSheet("QPlainTextEdit { background: #fff3a0; color: navy; padding: 8px }");
    QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedPitch.setPointSizeF(font().pointSizeF() + 1);
    memo->setFont(fixedPitch);
    Body()->addWidget(memo);

    auto *ignore = Named<QPushButton>("buIgnore", "Continua comunque", this);
    auto *cancel = Named<QPushButton>("buCancel", "Annulla allineamento", this);
    Connect(ignore, &QPushButton::clicked, this, [this] { acIgnoreExecute(); });
    Connect(cancel, &QPushButton::clicked, this, [this] { acCancelExecute(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ignore);
    buttons->addWidget(cancel);
    Body()->addLayout(buttons);
    cancel->setDefault(true);
    cancel->setFocus();
}
