#pragma once

#include "platform/db/errors.h"

#include <memory>

namespace firebird {
class Attachment;
}

/// Where a database is, and who opens it.
struct ConnectionSettings
{
    QString database; ///< a file for the embedded engine, or HOST[/PORT]:PATH for a server
    QString user = "SYSDBA";
    QString password;

    bool OnServer() const;
};

/// Sees each statement that writes before it runs, and may refuse it by raising. The platform's door for writes sets
/// one on the connection while a write passes it.
class WriteWatch
{
public:
    virtual ~WriteWatch() = default;
    virtual void Writing(const QString &sql) = 0;
    /// A SELECT inside a write, which may call a procedure that writes.
    virtual void Reading(const QString &sql) = 0;
};

/// The way to one Firebird database. It opens when first used, and again after the server was lost.
///
/// Outside a `TZyTransaction` a SELECT reads through a read-only, read-committed transaction and every other
/// statement commits by itself. Inside one, every statement joins it.
class TZySQLConnection
{
public:
    explicit TZySQLConnection(ConnectionSettings settings);
    ~TZySQLConnection();
    Q_DISABLE_COPY_MOVE(TZySQLConnection)

    const ConnectionSettings &Settings() const { return settings; }

    void Open();
    /// Creates a database without tables and opens it. An existing file is never overwritten.
    void Create();
    /// Undoes `Create`: deletes the open database, as far as the engine can still be reached, and closes.
    void Drop() noexcept;
    /// Rolls back the running transaction, if there is one, and lets the database go.
    void Close();
    bool Connected() const;
    bool InTransaction() const { return inTransaction; }

    /// The number of the running writing transaction; 0 outside one.
    qint64 TransactionNumber() const;
    /// Whether a transaction of this program committed under that number here, so that a row which carries it as
    /// its version was changed in another of its windows rather than by somebody else.
    bool CommittedHere(qint64 number) const;
    /// For a commit whose answer was lost, once the database shows that it took place.
    void CountAsCommittedHere(qint64 number);

    /// Whether the login holds the right.
    bool AccessProfile(int right);

    /// Every statement that writes passes the watch that is set. With none set, it is refused, unless an
    /// `DatabaseUpkeep` is running: a write of a clerk's data outside the door is a fault of the program.
    void SetWriteWatch(WriteWatch *value) { watch = value; }
    WriteWatch *Watch() const { return watch; }
    void AdmitWrite(const QString &sql);
    /// A transaction that may write passes the door as well.
    void AdmitTransaction() const;

private:
    friend class TZyQuery;
    friend class TZyTransaction;
    friend class DatabaseUpkeep;

    const std::shared_ptr<firebird::Attachment> &Attached();

    ConnectionSettings settings;
    std::shared_ptr<firebird::Attachment> attachment;
    bool inTransaction = false;
    WriteWatch *watch = nullptr;
    int administering = 0;
};

/// While it lives, statements that write pass without the door: for the database's own upkeep, which writes no
/// clerk's data and is never compared (making a database, aligning it, recompiling its procedures, the tests'
/// preparations).
class DatabaseUpkeep
{
public:
    explicit DatabaseUpkeep(TZySQLConnection &connection) : connection(connection) { ++connection.administering; }
    ~DatabaseUpkeep() { --connection.administering; }
    Q_DISABLE_COPY_MOVE(DatabaseUpkeep)

private:
    TZySQLConnection &connection;
};
