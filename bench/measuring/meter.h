#pragma once

#include "bench/measuring/bare_session.h"

#include <QStringList>

/// The most that an operation may take: so many times its bare SQL, and so many milliseconds.
struct Target
{
    double timesBare = 0;
    double milliseconds = 0;
    double most = 0; ///< milliseconds that may never be exceeded, whatever the bare time; 0 for no such limit
};

/// Something that a clerk does, and how it is measured.
struct Operation
{
    QString name;
    Target target;
    int repetitions = 7;
    /// Does it once. Whatever leads up to it, and the tidying after it, stay outside the lap.
    std::function<Lap()> run;
    /// Takes back what a run wrote, so that the bare replay and the next run find what it found.
    std::function<void()> undo = [] {};
    /// Whether it concerns one row, and so may not read its way through a table.
    bool singleRow = false;
};

/// Measures operations on one database against their bare SQL, and prints a row of a Markdown table for each.
class Meter
{
public:
    struct Options
    {
        bool once = false;    ///< runs each operation once, for a test that does not look at the times
        bool explain = false; ///< also prints the costliest statements with their plans
        QString only;         ///< passes over the operations whose name does not contain this
    };

    Meter(QString database, Options options) : database(std::move(database)), options(std::move(options)) {}

    static void PrintHeading();

    bool Wants(const QString &name) const { return name.contains(options.only, Qt::CaseInsensitive); }
    /// Answers the median of our times. A single-row operation that reads through a table fails the run.
    double Measure(const Operation &operation) const;
    /// A row for something that is not a time; with no limit when `mostMegabytes` is 0.
    static void Report(const QString &name, double megabytes, double mostMegabytes);

private:
    QString database;
    Options options;
};
