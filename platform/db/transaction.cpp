#include "platform/db/transaction.h"

#include "platform/db/firebird/attachment.h"
#include "platform/db/firebird/status.h"
#include "platform/db/query.h"

#include <QScopeGuard>

#include <utility>

bool TZyTransaction::StartTransaction()
{
    if (connection.inTransaction)
        return false;
    // Outside a transaction every SELECT is read only; inside one, a procedure that it calls may write.
    connection.AdmitTransaction();
    connection.Attached()->StartWriting(isolation == Isolation::Snapshot);
    running = connection.inTransaction = true;
    return true;
}

void TZyTransaction::Commit()
{
    if (!running || !connection.inTransaction)
        throw EZyInternalError("Nessuna transazione da confermare.");
    const auto end = qScopeGuard([this] { Rollback(); });
    connection.Attached()->Commit();
}

void TZyTransaction::Rollback() noexcept
{
    if (!std::exchange(running, false))
        return;
    connection.inTransaction = false;
    if (connection.attachment)
        connection.attachment->Rollback();
}

void Atomically(TZySQLConnection &connection, const std::function<void()> &work, Isolation isolation)
{
    if (TZyTransaction transaction(connection, isolation); transaction.StartTransaction()) {
        work();
        transaction.Commit();
        return;
    }

    static int depth = 0;
    const QString savepoint = QString("SAVEPOINT NESTED_%1").arg(++depth);
    const auto leave = qScopeGuard([] { --depth; });
    Execute(connection, savepoint);
    try {
        work();
    } catch (...) {
        if (connection.Connected())
            Execute(connection, "ROLLBACK TO " + savepoint);
        throw;
    }
    Execute(connection, "RELEASE " + savepoint);
}
