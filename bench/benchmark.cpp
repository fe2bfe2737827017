// scuola-bench: times the real windows against their own SQL run bare. docs/performance.md tells how to read it.

#include "bench/operations/operations.h"
#include "tests/support/test_application.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

#include <iostream>

namespace {

struct Sizes
{
    SchoolSize small;
    SchoolSize large;
    int windows;
    int assignedClasses;
    int missingCodes;
    int deltaStatements;
};

constexpr Sizes fullForm{{500, 2}, {50000, 200}, 200, 30, 5000, 10000};
constexpr Sizes shortForm{{500, 2}, {500, 2}, 5, 2, 20, 20};

/// What the large school's steps and saves are measured against.
struct SmallSchoolTimes
{
    StepTimes steps;
    SaveTimes saves;
};

SmallSchoolTimes InSmallSchool(SchoolSize size, const Meter::Options &options)
{
    School school(size, options);
    Office office(school);
    SmallSchoolTimes times{.steps = MeasureStepping(office, {})};
    times.saves = MeasureSaving(office, {});
    return times;
}

void Run(const Sizes &sizes, const Meter::Options &options)
{
    Meter::PrintHeading();
    const SmallSchoolTimes small = InSmallSchool(sizes.small, options);

    School school(sizes.large, options);
    MeasureStart(school);
    Office office(school);
    MeasureStepping(office, small.steps);
    MeasureSteppingThroughClasses(office);
    MeasureMemory(office, sizes.windows);
    MeasureOpening(office);
    MeasureSearches(office);
    MeasureSaving(office, small.saves);
    MeasureChangedPlanRow(office);
    MeasureAssignment(office, sizes.assignedClasses);
    MeasureFiscalCodes(office, sizes.missingCodes);
    MeasureDelta(office, sizes.deltaStatements);
}

} // namespace

/// A missed target is a result. The run fails only when an operation does, or reads through a table for one row.
int main(int argc, char *argv[])
{
    const TestApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"short", "Run each operation once on a small school: a test, whose times mean nothing."},
                       {"explain", "Print the costliest statements of each operation, with their plans."},
                       {"only", "Measure only the operations whose name contains <text>.", "text"}});
    parser.process(QApplication::arguments());

    const bool isShort = parser.isSet("short");
    try {
        Run(isShort ? shortForm : fullForm,
            {.once = isShort, .explain = parser.isSet("explain"), .only = parser.value("only")});
    } catch (const std::exception &error) {
        std::cerr << "scuola-bench: " << error.what() << '\n';
        if (const auto *detailed = dynamic_cast<const EZyException *>(&error))
            std::cerr << detailed->Detail().toStdString() << '\n';
        return 1;
    }
    // GoogleTest has been told of unexpected dialogs, and of tables read through.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
