#pragma once

#include "platform/db/connection.h"

#include <functional>

/// How a transaction sees the changes that others commit while it runs.
enum class Isolation {
    ReadCommitted, ///< each as soon as it is committed
    /// none: it sees the database as it was when it began, and a row that another changed since then cannot be
    /// written, so that what it checks as it begins still holds when it commits
    Snapshot,
};

/// A unit of work on a connection. Unless it is committed, it rolls back when it goes out of scope.
class TZyTransaction
{
public:
    explicit TZyTransaction(TZySQLConnection &connection, Isolation isolation = Isolation::ReadCommitted)
        : connection(connection), isolation(isolation)
    {
    }
    ~TZyTransaction() { Rollback(); }
    Q_DISABLE_COPY_MOVE(TZyTransaction)

    /// False only when the connection is in a transaction already. A lost connection raises.
    [[nodiscard]] bool StartTransaction();
    /// A commit that fails rolls back before it raises, so it leaves no lock behind.
    void Commit();
    /// Does nothing when this object has no transaction running.
    void Rollback() noexcept;

private:
    TZySQLConnection &connection;
    Isolation isolation;
    bool running = false;
};

/// Does all of `work` or none of it: in a transaction of its own, or under a savepoint of the running one.
void Atomically(TZySQLConnection &connection, const std::function<void()> &work,
                Isolation isolation = Isolation::ReadCommitted);
