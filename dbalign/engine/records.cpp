#include "dbalign/engine/engine.h"

#include "dbalign/chain/versions.h"
#include "dbalign/error_text.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace {

const auto quGet_iYVerId = "SELECT iCntId FROM PYGetId('TYVER_VERSIONE')";
const auto quUpdate_TYVer = "UPDATE TYVer_Versione SET sYVerNote = :sYVerNote WHERE iYVerId = :iYVerId";

const QHash<TDbStatus, QString> statusNames = {
    {_OnLine, "ON-LINE"}, {_OffLine, "OFF-LINE"}, {_Quiesc, "QUIESCENTE"}, {_Incons, "INCONSISTENTE"}};

} // namespace

/// Raises, before the script has changed anything, if its notes could not be written. The statements are not held
/// prepared, or the script could not alter what they use.
void TdmJal::setSQLConnectionAndLoadQuery()
{
    for (const char *sql : {quGet_iYVerId, quUpdate_TYVer})
        TZyQuery(connection, sql).Fields();
}

int TdmJal::getLastId_TYVer()
{
    return SelectValue(connection, quGet_iYVerId).toInt();
}

void TdmJal::setLastSqlStatementOn_TYver(const QString &note)
{
    if (!noteRow)
        noteRow = getLastId_TYVer();
    Execute(connection, quUpdate_TYVer, {{"sYVerNote", note}, {"iYVerId", *noteRow}});
}

bool TdmJal::setDBVerEnd(const QString &from, const QString &to)
{
    if (request.Code() != mainDatabaseCode)
        return true;

    const auto sql = R"(
        INSERT INTO TYVer_Versione (iYVerId, dYVerData, iYVerMaj, iYVerMin, iYVerRel, iVerTest)
        VALUES ((SELECT l_iCntId FROM PYSetGetId('TYVER_VERSIONE', 0)), CURRENT_DATE,
                :iYVerMaj, :iYVerMin, :iYVerRel, 0))";
    try {
        Atomically(connection, [&] {
            Execute(connection, sql,
                    {{"iYVerMaj", GetVerIFromFile(to, VER_MAJOR)},
                     {"iYVerMin", GetVerIFromFile(to, VER_MINOR)},
                     {"iYVerRel", GetVerIFromFile(to, VER_RELEASE)}});
            setLastSqlStatementOn_TYver(
                QString("Operazione di allineamento dalla versione %1 alla versione %2 TERMINATA con SUCCESSO.")
                    .arg(FormatVerWithDot(from), to));
        });
        return true;
    } catch (const EZyException &error) {
        log.SendErrToLog(ErrorText(error));
        failure = ErrorText(error);
        WriteNote("dmJal.setDBVerEnd(sVerEnd:string): " + failure);
        Tell(error);
        return false;
    }
}

bool TdmJal::setStatusDB(TDbStatus status)
{
    if (request.Code() != mainDatabaseCode)
        return true;

    log.SendMsgToLog("Stato DB: " + statusNames[status]);
    try {
        Execute(connection, "UPDATE TYCon_Conect SET iYAdsId = :iYAdsId WHERE iYConnId = 1",
                {{"iYAdsId", static_cast<int>(status)}});
        return true;
    } catch (const EZyException &error) {
        log.SendErrToLog(ErrorText(error));
        Tell(error);
        return false;
    }
}
