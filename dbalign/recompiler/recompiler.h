#pragma once

#include "platform/db/connection.h"
#include "platform/db/record.h"

#include <functional>

/// Recompiles a database's procedures and triggers by altering each to what it is, one for each call, so that the
/// caller can show progress. Nothing here raises: a failure leaves the status at `_dmError` for good.
class TdmJalRecompile
{
public:
    enum TStatus { _dmCreate, _dmInit, _dmError };

    /// Reopens the connection, which must outlive `_Final`, and lists the work.
    void _Init(TZySQLConnection &connection);
    /// These two answer true when there is nothing more to do. After false, their arguments tell of the object handled.
    bool _RecompileStoredProcedure(int &total, int &current, QString &name);
    bool _ReCompileTrigger(int &total, int &current, QString &name);
    void _Final();

    TStatus _getStatus() const { return status; }
    const QString &_getMessage() const { return message; }

private:
    /// The objects of one kind, each with its name and source, and how many have had their turn.
    struct Queue
    {
        std::vector<Record> objects;
        size_t done = 0;
    };

    /// The source of the next object; nothing when the work is over.
    std::optional<QString> TakeNext(Queue &queue, int &total, int &current, QString &name) const;
    void Alter(const QString &header, const QString &source);
    bool Attempt(const std::function<void()> &work);

    TStatus status = _dmCreate;
    QString message;
    TZySQLConnection *connection = nullptr;
    Queue procedures;
    Queue triggers;
};
