#include "platform/launch/module.h"
#include "dbalign/engine/unattended.h"
#include "dbalign/exports.h"
#include "platform/controls/messages.h"

namespace {

std::optional<TdmJalRecompile> dmJalRecompile;

const QString noRecompiler = "Datamodule non instanziato.";

AlignmentRequest RequestOf(const QString &description, const QString &found, const QString &requested,
                           const QString &code, const QString &deltaPath, const QString &logFolder)
{
    return {description, found, requested, code, deltaPath.left(deltaPath.lastIndexOf('/') + 1), logFolder};
}

int RecompilerStatus()
{
    return dmJalRecompile && dmJalRecompile->_getStatus() != TdmJalRecompile::_dmError ? 0 : -1;
}

} // namespace

void Initialize() {}

void Finalize()
{
    dmJalRecompile.reset();
}

void alignDB(TZySQLConnection &connection, const QString &description, const QString &found, const QString &requested,
             const QString &code, int &result, const QString &deltaPath, const QString &logFolder)
{
    result = -1;
    const DatabaseUpkeep alignment(connection);
    try {
        if (TdmJal(connection, RequestOf(description, found, requested, code, deltaPath, logFolder)).Run())
            result = 0;
    } catch (const std::exception &error) {
        ZyMessageBox(QString("E' necessario ri-avviare il programma: ") + error.what(), mbStop);
    }
}

void alignDBUnattended(TZySQLConnection &connection, const QString &description, const QString &found,
                       const QString &requested, const QString &code, bool withoutBackup, int &result, QString &reason,
                       const QString &deltaPath, const QString &logFolder)
{
    result = -1;
    reason.clear();
    const DatabaseUpkeep upkeep(connection);
    try {
        UnattendedAlignment alignment(connection, RequestOf(description, found, requested, code, deltaPath, logFolder),
                                      withoutBackup);
        if (alignment.Run())
            result = 0;
        else
            reason = QString(alignment.Failure()).replace("\r\n", "\n").replace('\r', '\n');
    } catch (const std::exception &error) {
        reason = QString::fromUtf8(error.what());
    }
}

void Init(TZySQLConnection &connection, int &status, QString &message)
{
    dmJalRecompile.emplace()._Init(connection);
    message = dmJalRecompile->_getMessage();
    status = RecompilerStatus();
}

bool CompileProcedure(int &total, int &current, int &status, QString &message, QString &name)
{
    const bool over = !dmJalRecompile || dmJalRecompile->_RecompileStoredProcedure(total, current, name);
    message = "CompileProcedure() " + (dmJalRecompile ? dmJalRecompile->_getMessage() : noRecompiler);
    status = RecompilerStatus();
    return over;
}

bool CompileTrigger(int &total, int &current, int &status, QString &message, QString &name)
{
    const bool over = !dmJalRecompile || dmJalRecompile->_ReCompileTrigger(total, current, name);
    message = dmJalRecompile ? dmJalRecompile->_getMessage() : "CompileTrigger() " + noRecompiler;
    status = RecompilerStatus();
    return over;
}

void Final(int &status, QString &message)
{
    if (dmJalRecompile)
        dmJalRecompile->_Final();
    message = dmJalRecompile ? dmJalRecompile->_getMessage() : "Final() " + noRecompiler;
    status = RecompilerStatus();
    dmJalRecompile.reset();
}
