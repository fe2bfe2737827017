#include "bench/measuring/meter.h"

#include "tests/support/printing.h"

#include <iostream>

namespace {

using Costs = std::map<QString, StatementCost>;

/// More than a subject has of anything, and fewer than the short form's school has subjects, links or enrolments.
constexpr int mostRowsForOne = 100;

/// Parts of the statements that are about many rows by their nature: the two sweeps that follow the deletion of an
/// address.
const QStringList wholesaleStatements = {"DELETE FROM TAnaAbt link WHERE NOT EXISTS",
                                         "DELETE FROM TAbt_Abitaz abt WHERE NOT EXISTS"};

double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

QString Number(double value)
{
    return QString::number(value, 'f', value < 100 ? 1 : 0);
}

QString Wording(const Target &target)
{
    QStringList terms;
    if (target.timesBare > 0)
        terms << QString("%1 x bare").arg(target.timesBare);
    if (target.milliseconds > 0)
        terms << QString::number(target.milliseconds, 'g', 3) + " ms";
    const QString sum = terms.join(" + ");
    if (target.most <= 0)
        return sum;
    const QString most = QString::number(target.most, 'g', 3) + " ms";
    return sum.isEmpty() ? most : QString("%1, at most %2").arg(sum, most);
}

void PrintRow(const QString &name, const QString &ours, const QString &bare, const QString &ratio,
              const QString &target, const QString &verdict)
{
    const QString row = QString("| %1 | %2 | %3 | %4 | %5 | %6 |");
    std::cout << qUtf8Printable(
                     row.arg(name, -52).arg(ours, 9).arg(bare, 9).arg(ratio, 5).arg(target, -18).arg(verdict, -4))
              << '\n'
              << std::flush;
}

double Limit(const Target &target, double bare)
{
    const double relative = target.timesBare * bare + target.milliseconds;
    if (target.most <= 0)
        return relative;
    return relative > 0 ? std::min(relative, target.most) : target.most;
}

QString Verdict(double measured, double most)
{
    return measured <= most ? "yes" : "MISS";
}

void Explain(const Costs &costs)
{
    std::vector<std::pair<QString, StatementCost>> ranked(costs.begin(), costs.end());
    std::ranges::sort(ranked, std::greater(), [](const auto &each) { return each.second.milliseconds; });
    ranked.resize(std::min<size_t>(ranked.size(), 3));
    for (const auto &[sql, cost] : ranked) {
        QStringList reads;
        for (const auto &[table, rows] : cost.rowsRead)
            reads << QString("%1 %2").arg(table).arg(rows);
        std::cout << qUtf8Printable(QString("    %1 ms in %2 runs: %3\n        %4\n        reads %5\n")
                                        .arg(Number(cost.milliseconds), QString::number(cost.runs), sql.simplified(),
                                             cost.plan, reads.join(", ")));
    }
}

void RefuseSweeps(const QString &operation, const Costs &costs)
{
    for (const auto &entry : costs) {
        if (std::ranges::any_of(wholesaleStatements, [&](const QString &part) { return entry.first.contains(part); }))
            continue;
        for (const auto &[table, rows] : entry.second.rowsRead)
            EXPECT_LE(rows, mostRowsForOne) << operation << " reads through " << table << ":\n"
                                            << entry.first.simplified() << '\n'
                                            << entry.second.plan;
    }
}

} // namespace

void Meter::PrintHeading()
{
    PrintRow("operation", "ours", "bare", "ratio", "target", "met");
    PrintRow("---", "---:", "---:", "---:", "---", "---");
}

double Meter::Measure(const Operation &operation) const
{
    if (!Wants(operation.name))
        return 0;

    // In turns, so that a machine that is busy for a while slows both alike.
    BareSession session(database);
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    Lap lap;
    for (int left = options.once ? 1 : operation.repetitions; left > 0; --left) {
        lap = operation.run();
        ourTimes.push_back(lap.milliseconds);
        operation.undo();
        bareTimes.push_back(session.Replay(lap.recording));
        operation.undo();
    }

    const double ours = Median(ourTimes);
    const double bare = Median(bareTimes);
    const Target &target = operation.target;
    const bool comparable = !lap.recording.empty();
    PrintRow(operation.name, Number(ours) + " ms", comparable ? Number(bare) + " ms" : "no SQL",
             comparable ? QString::number(ours / bare, 'f', ours < 10 * bare ? 2 : 0) : "", Wording(target),
             Verdict(ours, Limit(target, bare)));

    if (options.explain || operation.singleRow) {
        const Costs costs = session.Examine(lap.recording);
        operation.undo();
        if (options.explain)
            Explain(costs);
        if (operation.singleRow)
            RefuseSweeps(operation.name, costs);
    }
    return ours;
}

void Meter::Report(const QString &name, double megabytes, double mostMegabytes)
{
    if (mostMegabytes <= 0)
        return PrintRow(name, Number(megabytes) + " MB", "", "", "", "");
    PrintRow(name, Number(megabytes) + " MB", "", "", QString("%1 MB").arg(mostMegabytes),
             Verdict(megabytes, mostMegabytes));
}
