#include "bench/measuring/stopwatch.h"

#include "platform/db/firebird/statement.h"

#include <QtEndian>

#include <span>
#include <utility>

namespace {

Execution::Parameter ValueOf(const XSQLVAR &item)
{
    if (*item.sqlind < 0)
        return std::nullopt;
    const bool varying = (item.sqltype & ~1) == SQL_VARYING;
    const int size = varying ? qFromUnaligned<ISC_USHORT>(item.sqldata) + sizeof(ISC_USHORT) : item.sqllen;
    return std::pair(item.sqltype, QByteArray(item.sqldata, size));
}

} // namespace

Stopwatch::Stopwatch()
{
    firebird::observer = this;
    timer.start();
}

Lap Stopwatch::Stop()
{
    lap.milliseconds = Milliseconds(timer);
    firebird::observer = nullptr;
    return std::move(lap);
}

void Stopwatch::Took(Step step)
{
    lap.recording.emplace_back(step);
}

void Stopwatch::Executed(const firebird::Statement &statement, const XSQLDA &parameters)
{
    const double now = Milliseconds(timer);
    lap.longestPause = std::max(lap.longestPause, now - std::exchange(lastExecution, now));

    Execution execution{statement.Text()};
    for (const XSQLVAR &item : std::span(&parameters.sqlvar[0], parameters.sqld))
        execution.parameters.push_back(ValueOf(item));
    executions[&statement] = lap.recording.size();
    lap.recording.emplace_back(std::move(execution));
}

/// The rows of a cursor that was open before the start count for our time alone.
void Stopwatch::Fetched(const firebird::Statement &statement, bool found)
{
    const auto place = executions.find(&statement);
    if (place == executions.end())
        return;
    auto &execution = std::get<Execution>(lap.recording[place->second]);
    execution.rowsFetched += found ? 1 : 0;
    execution.fetchedToEnd = !found;
}
