#pragma once

#include "platform/db/connection.h"
#include "platform/db/firebird/status.h"
#include "platform/db/firebird/watchdog.h"

#include <QHashFunctions>

#include <ibase.h>

#include <functional>
#include <unordered_map>

namespace firebird {

class Statement;

/// One session with the engine: its handle, its two transactions and the statements it keeps prepared.
/// Once lost it stays lost; the connection then makes another.
class Attachment : public std::enable_shared_from_this<Attachment>
{
public:
    enum class Mode { Open, Create };

    Attachment(const ConnectionSettings &settings, Mode mode);
    ~Attachment();
    Q_DISABLE_COPY_MOVE(Attachment)

    bool Lost() const { return lost; }
    /// Makes a call into the client library on this session, under the watchdog. After a call that the watchdog
    /// ended the session is lost, and the call, if it failed, failed as a broken link.
    Status Call(const std::function<void(ISC_STATUS *)> &call,
                WatchedCall::Patience patience = WatchedCall::Patience::Limited);
    /// Raises the error of a call that failed.
    void Check(const Status &status);
    /// The schema changes in the writing transaction: its statements, and its commit above all, may take long.
    void ChangeSchema() { changingSchema = true; }

    isc_db_handle *Handle() { return &handle; }
    /// The writing transaction while there is one, else the browsing transaction.
    isc_tr_handle *Transaction();
    /// A snapshot sees the database as it was when it started, and an update of a row that somebody changed after
    /// that fails; a read-committed transaction sees each change as it is committed.
    void StartWriting(bool snapshot);
    /// The number of the writing transaction, which the rows that it writes carry as their version.
    qint64 WritingNumber() const { return writingNumber; }
    void Commit();
    void Rollback() noexcept;
    /// Whether a writing transaction of this program on this database committed under that number.
    bool CommittedHere(qint64 number) const;
    void CountAsCommitted(qint64 number);
    /// Deletes the database, which ends the session.
    void Drop() noexcept;

    std::unique_ptr<Statement> Prepare(const QString &sql);
    void KeepPrepared(const QString &sql, std::unique_ptr<Statement> statement);
    /// A prepared statement holds on to the objects it names, and would block a change to them.
    void ForgetPrepared();

private:
    void Start(isc_tr_handle &transaction, std::initializer_list<char> options);

    QString database;
    isc_db_handle handle = 0;
    isc_tr_handle browsing = 0;
    isc_tr_handle writing = 0;
    qint64 writingNumber = 0;
    bool lost = false;
    const bool onServer;
    bool changingSchema = false;
    std::unordered_map<QString, std::unique_ptr<Statement>> prepared;
};

} // namespace firebird
