#include "dbalign/wizard/backup_warning.h"

#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

using namespace std::chrono;

namespace {

const QString riskText =
    "L'allineamento del database, pur necessario, è una operazione \"a rischio\" e il BACKUP MANUALE è l'unica "
    "garanzia di salvaguardia dei dati in caso di errore.\r\n\r\n"
    "La presenza di eventuali BACKUP AUTOMATICI non rappresenta invece una garanzia, ma solo una possibilità in più "
    "di recupero dei dati in caso di problemi.\r\n\r\n"
    "CONTINUARE NELLA PROCEDURA DI ALLINEMANTO SENZA PRIMA EFFETTUARE UN NUOVO BACKUP MANUALE POTREBBE COMPORTARE LA "
    "PERDITA DEI DATI PER TUTTE LE AREE.\r\n\r\n";

QString WarningAbout(const std::optional<ManualBackup> &backup)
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
               .arg(backup->Entry("Client"), backup->Entry("User"), backup->login);
}

} // namespace

BackupVerdict VerifyLastBackup(TZySQLConnection &connection, QWidget *parent)
{
    const std::optional<ManualBackup> backup = LastManualBackup(connection);
    if (IsRecent(backup))
        return BackupRecent;
    return CreateForm<TfmWarn>(parent, WarningAbout(backup))->ShowModal() == mrOk ? BackupWaived : BackupRefused;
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
