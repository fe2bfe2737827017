#include "dbalign/engine/engine.h"

#include "dbalign/chain/versions.h"
#include "dbalign/engine/backup_record.h"
#include "dbalign/error_text.h"
#include "dbalign/wizard/wizard.h"
#include "platform/controls/cursor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QScopeGuard>
#include <QThread>

using namespace std::chrono_literals;

namespace {

constexpr auto timeToLeave = 5s;
constexpr auto timeBetweenRepaints = 50ms;

/// How many other attachments the database has; -1 when this login is not shown them.
int getNumberUsers(TZySQLConnection &connection)
{
    const auto sql = R"(
        SELECT IIF(CURRENT_USER IN ('SYSDBA', rdb$owner_name),
                   (SELECT COUNT(*) FROM mon$attachments
                    WHERE mon$system_flag = 0 AND mon$attachment_id <> CURRENT_CONNECTION),
                   -1)
        FROM rdb$relations
        WHERE rdb$relation_name = 'RDB$DATABASE')";
    // A transaction sees the attachments as they were when it first looked, so this needs a new one.
    int users = -1;
    Atomically(connection, [&] { users = ToInteger(SelectValue(connection, sql)); });
    return users;
}

} // namespace

TdmJal::TdmJal(TZySQLConnection &connection, AlignmentRequest request)
    : connection(connection), request(std::move(request))
{
}

TdmJal::~TdmJal()
{
    log.closeLog();
}

bool TdmJal::Run()
{
    if (!VersionsAreWellFormed())
        return false;
    if (!log.openLog(request)) {
        failure = request.logFolder + " La directory per salvataggio LOG non esiste";
        Tell(EZyException(failure));
        return false;
    }

    QString verdict;
    int code = -1;
    if (!youNeedToAlignDb(request.requested, request.found, verdict, code)) {
        log.SendErrToLog(verdict);
        if (code != 0)
            failure = verdict;
        return code == 0;
    }
    log.SendMsgToLog(verdict);
    log.SendMsgToLog(QString("Versione START: %1  Versione END: %2  Codice database: %3")
                         .arg(request.found, request.requested, request.Code()));
    return ShowModalUserDialog();
}

TdmJal::Outcome TdmJal::TakeOffLineAndAlign(bool withoutRecentBackup)
{
    Outcome outcome = Outcome::Failed;
    QString reason;
    try {
        setStatusDB(_OffLine);
        WaitForClientsToLeave();
        reason = tooMuchUsersOnRDBMS();
        if (!reason.isEmpty()) {
            log.SendErrToLog(reason);
            outcome = Outcome::UsersAttached;
        } else {
            if (withoutRecentBackup)
                Scrive_DBLog_Forzatura(connection);
            if (Alignment())
                outcome = Outcome::Aligned;
        }
    } catch (const std::exception &error) {
        reason = ErrorText(error);
        log.SendErrToLog(reason);
    }
    if (!scriptStarted)
        setStatusDB(_OnLine);
    if (outcome != Outcome::Aligned)
        EndWithError(reason);
    return outcome;
}

void TdmJal::EndWithError(const QString &reason)
{
    NoteFailure(reason);
    log.SendMsgToLog("Operazione di allineamento TERMINATA con ERRORE.");
}

void TdmJal::CloseWithNoError()
{
    wizard->SetModalResult(mrOk);
}

void TdmJal::CloseWithError()
{
    wizard->SetModalResult(mrCancel);
}

void TdmJal::Abort()
{
    log.SendErrToLog("Operazione di allineamento TERMINATA dall' utente");
    CloseWithError();
}

bool TdmJal::ShowModalUserDialog()
{
    wizard = CreateForm<TfmJalDialog>(QApplication::activeWindow(), *this);
    return wizard->ShowModal() == mrOk;
}

void TdmJal::Tell(const EZyException &error)
{
    ShowMessageBox({.text = error.Message(), .icon = QMessageBox::Critical, .detail = error.Detail()});
}

void TdmJal::LogBackupAnswer()
{
    log.SendMsgToLog("Richiesta all'utente di eseguire l'operazione di BACKUP...");
    log.SendMsgToLog("L'utente conferma di avere eseguito l'operazione di BACKUP");
}

bool TdmJal::VersionsAreWellFormed()
{
    int code = 0;
    for (const QString &version : {request.found, request.requested}) {
        if (QString message; !chekFormatVerWithoutPoint(version, message, code)) {
            failure = failure.isEmpty() ? message : failure + '\n' + message;
            Tell(EZyException(message));
        }
    }
    return code == 0;
}

void TdmJal::WaitForClientsToLeave()
{
    for (const QDeadlineTimer wait(timeToLeave); !wait.hasExpired(); QThread::msleep(timeBetweenRepaints.count()))
        Repaint();
}

QString TdmJal::tooMuchUsersOnRDBMS()
{
    const int users = getNumberUsers(connection);
    if (users > 0)
        return QString("%1 Utenti collegati").arg(users);
    if (users < 0) {
        return QString("L'utente %1 non può vedere gli altri utenti collegati: l'allineamento va eseguito da SYSDBA o "
                       "dal proprietario del database")
            .arg(connection.Settings().user);
    }
    return {};
}

bool TdmJal::Alignment()
{
    LogBackupAnswer();
    return execDbAlign();
}

bool TdmJal::execDbAlign()
{
    const WaitCursor busy;
    log.SendMsgToLog(
        QString(R"(Connessione database: "%1" URL: "%2")").arg(request.description, connection.Settings().database));
    setStatusDB(_Quiesc);
    progress.files = {0, static_cast<int>(files.size())};
    for (const QString &file : std::as_const(files)) {
        if (!ApplyDelta(file))
            return false;
    }
    setStatusDB(_OnLine);
    return true;
}

/// The version row comes last, so that however the run ends the database never claims a version it has not reached.
bool TdmJal::ApplyDelta(const QString &file)
{
    ++progress.files.current;
    progress.file = file;
    log.SendMsgToLog("File XML: " + file);
    noteRow.reset();
    statusText.clear();
    try {
        setSQLConnectionAndLoadQuery();
        noteRow = getLastId_TYVer();
        if (!Exec_DeltaSqlFile(file) || (HaveToRecompileSP() && !Compiling()))
            return false;
    } catch (const std::exception &error) {
        // A script that cannot be read, or a connection that cannot be opened again
        RecordFailure(ErrorText(error));
        return false;
    }
    const QString reached = ExtractVerFromFile(file, VER_END);
    if (!setDBVerEnd(ExtractVerFromFile(file, VER_START), reached)) {
        log.SendMsgToLog("Versione DB:    " + reached);
        return false;
    }
    return true;
}

bool TdmJal::HaveToRecompileSP() const
{
    return CompilesAfterEachScript() || progress.files.current == progress.files.total;
}

bool TdmJal::CompilesAfterEachScript() const
{
    return wizard->CompileAfterEachDelta();
}

void TdmJal::ShowProgress()
{
    wizard->ShowProgress();
}

bool TdmJal::Compiling()
{
    recompiler._Init(connection);
    const auto finish = qScopeGuard([this] {
        progress.chore = {};
        recompiler._Final();
    });
    return CompileAll("PROCEDURE", &TdmJalRecompile::_RecompileStoredProcedure, "ERRORE") &&
           CompileAll("TRIGGER", &TdmJalRecompile::_ReCompileTrigger, "ERRORE!");
}

bool TdmJal::CompileAll(const QString &kind, bool (TdmJalRecompile::*step)(int &, int &, QString &),
                        const QString &failure)
{
    log.SendMsgToLog("Inizio compilazione " + kind);
    const QString label = "Compilazione " + kind;
    int total = 0;
    int current = 0;
    for (QString name; !(recompiler.*step)(total, current, name);)
        setFileHandlingInfo(label, current, total);

    const bool compiled = recompiler._getStatus() == TdmJalRecompile::_dmInit;
    statusText = label + " terminata con " + (compiled ? "SUCCESSO!" : failure);
    log.SendMsgToLog(statusText);
    if (!compiled) {
        log.SendMsgToLog(recompiler._getMessage());
        NoteFailure(recompiler._getMessage());
    }
    return compiled;
}

void TdmJal::Repaint()
{
    if (!nextRepaint.hasExpired())
        return;
    ShowProgress();
    // Clicks and keys are delivered too, and find every button disabled. Held back, they would act on the next page.
    QCoreApplication::processEvents();
    nextRepaint.setRemainingTime(timeBetweenRepaints);
}

FileStep TdmJal::ChoreShownAs(const QString &label)
{
    return [this, label](int done, int total) { setFileHandlingInfo(label, done, total); };
}

void TdmJal::setFileHandlingInfo(const QString &label, int done, int total)
{
    progress.chore = {label, {done, total}};
    Repaint();
}
