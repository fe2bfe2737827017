#pragma once

#include "bench/measuring/stopwatch.h"

#include <QHash>

#include <functional>
#include <map>
#include <memory>

/// What the runs of one statement cost the engine.
struct StatementCost
{
    QString plan;
    int runs = 0;
    double milliseconds = 0;
    /// For each table, the most rows that one run read of it, in sequence or through an index.
    std::map<QString, int> rowsRead;
};

/// Repeats a recording on Firebird's client library alone: the same statements, parameters, fetches and transactions,
/// with no value converted and no row kept. Like the program, it keeps its statements prepared.
///
/// A statement that fails, or yields other rows than it gave the program, raises.
class BareSession
{
public:
    explicit BareSession(QString database);
    ~BareSession();
    Q_DISABLE_COPY_MOVE(BareSession)

    /// Answers the milliseconds that it took.
    double Replay(const Recording &recording);
    /// The same, reading the engine's counters around each statement. The costs are by SQL text.
    std::map<QString, StatementCost> Examine(const Recording &recording);

private:
    struct Prepared;
    using Counters = std::map<int, int>;

    void Play(const Recording &recording, const std::function<void(const Execution &)> &run);
    void Take(firebird::Observer::Step step);
    void Attach();
    void Detach() noexcept;
    Prepared &Prepare(const QString &sql);
    void Run(const Execution &execution);
    void Fetch(Prepared &statement, const Execution &execution);
    QString PlanOf(const QString &sql);
    /// By the table's number in the catalogue.
    Counters RowsRead();
    QString TableName(int number);
    void Check();

    const QString database;
    ISC_STATUS_ARRAY status{};
    isc_db_handle attachment = 0;
    isc_tr_handle browsing = 0;
    isc_tr_handle writing = 0;
    std::unordered_map<QString, std::unique_ptr<Prepared>> prepared;
};
