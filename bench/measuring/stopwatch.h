#pragma once

#include "platform/db/firebird/observer.h"

#include <QElapsedTimer>

#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

/// One run of a statement, as the client library got it.
struct Execution
{
    /// Nothing for NULL; else the type that the program chose and the bytes that it wrote.
    using Parameter = std::optional<std::pair<short, QByteArray>>;

    QString sql;
    std::vector<Parameter> parameters;
    int rowsFetched = 0;
    bool fetchedToEnd = false;
};

using Recording = std::vector<std::variant<firebird::Observer::Step, Execution>>;

/// One timed run of an operation, with what it asked of the database.
struct Lap
{
    double milliseconds = 0;
    double longestPause = 0; ///< between two statements
    Recording recording;
};

/// Times and records from its construction. Only one runs at a time.
class Stopwatch : private firebird::Observer
{
public:
    Stopwatch();
    ~Stopwatch() override { firebird::observer = nullptr; }
    Q_DISABLE_COPY_MOVE(Stopwatch)

    Lap Stop();

private:
    void Took(Step step) override;
    void Executed(const firebird::Statement &statement, const XSQLDA &parameters) override;
    void Fetched(const firebird::Statement &statement, bool found) override;

    QElapsedTimer timer;
    double lastExecution = 0;
    Lap lap;
    /// Where in the recording each statement last ran.
    std::unordered_map<const firebird::Statement *, size_t> executions;
};

inline double Milliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
