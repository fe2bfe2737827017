#pragma once

#include "platform/db/query.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// Every write of the program passes one door, whatever starts it: a list's save, a rule that runs inside it, a job
// over a list, a duplication, a move, a wizard. There each row that the write overwrites or deletes is compared with
// the row as the clerk saw it, and a commit whose answer is lost is settled: saved, or not saved and still to do.
// A statement that writes outside the door is refused by the connection.

/// A row as the clerk saw it: the columns that find it, which must find no more than one row, and the version that it
/// had then; a NULL version for a row that she saw absent.
struct SeenRow
{
    QString table;
    TZyFieldValue where;
    QVariant version;
};

/// What a write finds, inside its snapshot, of a row that the clerk saw.
enum class Finding {
    Same,
    Changed, ///< it carries another version
    Deleted, ///< it has gone
    Came,    ///< she saw none, and now there is one
};

/// A finding, with the version that the row carries now, which tells whose work the change is.
struct Found
{
    Finding finding = Finding::Same;
    qint64 version = 0;
    QString detail; ///< the table and key, for whoever helps the clerk
};

/// How a write that passed the door ended. A write that was refused, or that did not take place, raises instead,
/// and has written nothing.
struct WriteOutcome
{
    enum class Kind {
        Written,
        WrittenDespiteLostAnswer, ///< the commit's answer was lost, and the database shows that it took place
        /// this very write, whose answer was lost earlier, had taken place, and was not made again
        AlreadyWritten,
        /// an earlier write whose answer was lost has been settled, and nothing was written now; `told` says how
        EarlierSettled,
    };
    Kind kind = Kind::Written;
    QString told; ///< for the clerk; empty when there is nothing to tell

    /// Whether the work ran now and was committed.
    bool Written() const { return kind == Kind::Written || kind == Kind::WrittenDespiteLostAnswer; }
    /// Whether what the owner asked for is in the database, now or since the earlier commit of the same attempt: a
    /// run of writes goes on after each that is, and stops after one that settled another write instead.
    bool Done() const { return kind != Kind::EarlierSettled; }
};

/// Who makes a write, so that a write of hers whose answer was lost while the server was out of reach can be
/// settled later, at the first write, reading or cancel that reaches the server again.
struct WriteOwner
{
    QPointer<QObject> object; ///< nobody to tell once it has gone
    /// Which of the owner's writes: a retry of the same write names the same, and is not made twice.
    QString attempt;
};

/// One write of the program as it passes the door: it compares the rows that it overwrites or deletes with the rows
/// as seen, sees every statement that it runs, and keeps the evidence by which a lost answer is settled.
class Write final : public WriteWatch
{
public:
    explicit Write(TZySQLConnection &connection) : connection(connection) {}

    /// The write that is passing the door on the connection; raises when none is.
    static Write &On(TZySQLConnection &connection);

    /// What has become of the rows now, in one statement.
    std::vector<Found> Compare(const std::vector<SeenRow> &rows);
    /// Refuses with the sentence of the first row that is not as seen.
    void Require(const std::vector<SeenRow> &rows);
    /// For a job that reads the rows of the table inside the write and computes from them, rather than from what the
    /// clerk saw: its snapshot cannot write a row that changes after it read it.
    void ComputesFrom(const QString &table);

    /// Evidence, for the commit's answer: a row that the write changed carries its transaction's number, a row that
    /// it inserted exists, a row that it deleted is gone. A changed row whose version as seen is given also tells
    /// when nothing can be known: it carries neither that version nor the write's, since somebody wrote it after.
    void Wrote(const QString &table, const TZyFieldValue &where, const QVariant &seen = {});
    void Inserted(const QString &table, const TZyFieldValue &where);
    void Deleted(const QString &table, const TZyFieldValue &where);
    /// Whether a statement of this write has written the table, or called the procedure.
    bool Touched(const QString &table) const { return touched.contains(table.toUpper()); }

    /// Runs, for a write that is settled later, what the owner does after a write: typically the end of the edit and
    /// the reading of what was written. Each part of a write that passes inside another adds its own, run in order.
    void WhenSettled(std::function<void(bool took)> settle) { settled.push_back(std::move(settle)); }

private:
    friend WriteOutcome PassDoor(TZySQLConnection &, const WriteOwner &, const std::function<void(Write &)> &,
                                 const std::function<void(const EZyDatabaseError &)> &);
    friend class PendingWrite;

    void Writing(const QString &sql) override;
    void Reading(const QString &sql) override;
    void Calls(const QString &procedure);

    enum class Landing { Took, DidNot, CannotTell };
    /// What the database shows of the commit of transaction `number`. Raises when it cannot be reached.
    Landing Landed(qint64 number) const;

    enum class Evidence { Written, Inserted, Deleted };
    struct Trace
    {
        Evidence kind;
        QString table;
        TZyFieldValue where;
        QVariant seen;
    };

    TZySQLConnection &connection;
    QStringList compared;  ///< tables of which rows were compared, in capitals
    QStringList inserting; ///< tables into which the write inserts rows, in capitals
    QStringList touched;   ///< tables and procedures that its statements write, in capitals
    std::vector<Trace> traces;
    bool wroteRows = false;
    std::vector<std::function<void(bool)>> settled;
};

/// Runs `work` as one write: in a snapshot transaction of its own, or as part of the write that is passing already,
/// under a savepoint. An earlier write of the connection whose answer is still unknown is settled first; when it was
/// the owner's same attempt and took place, nothing is written again. A database error, once the work is undone, goes
/// to `explain` first, which may raise a better one.
WriteOutcome PassDoor(TZySQLConnection &connection, const WriteOwner &owner, const std::function<void(Write &)> &work,
                      const std::function<void(const EZyDatabaseError &)> &explain = {});

/// For a reading or a cancel: settles an earlier write whose answer is unknown, when the server can be reached now,
/// and answers what the clerk is told of it. Nothing when there is none, or the server is still away.
std::optional<WriteOutcome> SettleEarlierWrite(TZySQLConnection &connection);

/// Whether a write of this owner waits to be settled.
bool AwaitsSettling(TZySQLConnection &connection, const QObject *owner);

/// The refusal of a write that found a row other than the clerk saw it. `advice` tells what to do, where F5 helps.
[[noreturn]] void Refuse(TZySQLConnection &connection, const Found &found, bool advice = true);
