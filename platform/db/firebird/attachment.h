#pragma once

#include "platform/db/connection.h"

#include <QHashFunctions>

#include <ibase.h>

#include <unordered_map>

namespace firebird {

class Statement;
class Status;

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
    /// Raises the error of a call that failed.
    void Check(const Status &status);

    isc_db_handle *Handle() { return &handle; }
    /// The writing transaction while there is one, else the browsing transaction.
    isc_tr_handle *Transaction();
    void StartWriting();
    void Commit();
    void Rollback() noexcept;
    /// Deletes the database, which ends the session.
    void Drop() noexcept;

    std::unique_ptr<Statement> Prepare(const QString &sql);
    void KeepPrepared(const QString &sql, std::unique_ptr<Statement> statement);
    /// A prepared statement holds on to the objects it names, and would block a change to them.
    void ForgetPrepared();

private:
    void Start(isc_tr_handle &transaction, std::initializer_list<char> options);

    isc_db_handle handle = 0;
    isc_tr_handle browsing = 0;
    isc_tr_handle writing = 0;
    bool lost = false;
    std::unordered_map<QString, std::unique_ptr<Statement>> prepared;
};

} // namespace firebird
