#pragma once

#include "bench/measuring/meter.h"
#include "bench/school/school.h"
#include "host/main_window.h"
#include "platform/data/query_collection.h"
#include "registry/filter/filter_types.h"
#include "tests/support/clerk.h"

#include <QTemporaryDir>

/// A copy of a generated school, which is the program's database for as long as this lives.
class School
{
public:
    School(SchoolSize size, const Meter::Options &options);
    ~School() { qqoZyGlobConn = nullptr; }
    Q_DISABLE_COPY_MOVE(School)

    /// For the benchmark's own preparations, which pass outside the program's door.
    void Sql(const QString &statement, const TZyFieldValue &params = {})
    {
        const DatabaseUpkeep preparation(connection);
        Execute(connection, statement, params);
    }
    int Stored(const QString &select) { return ToInteger(SelectValue(connection, select)); }
    /// A run that did not do its work would be timed all the same, and look fast.
    void Require(int count, const QString &rows);

    const SchoolSize size;
    /// Beside the build and not among the temporary files, which may be in memory: a commit must reach a disk.
    const QTemporaryDir folder{SchoolsFolder() + "/run-XXXXXX"};
    TZySQLConnection connection{{folder.filePath("school.fdb")}};
    const Meter meter;
};

/// The program's main window on a school, with a clerk at it.
class Office
{
public:
    using Steps = std::function<void()>;

    explicit Office(School &school);

    /// From the start of the steps until what they changed is painted.
    Lap Time(const Steps &steps);
    Lap TimeAction(const QString &action);
    /// From the start of the steps until the dialog that they open is painted. It is then cancelled.
    Lap TimeDialog(const Steps &steps);
    QAction &Command(const QString &caption) const;

    /// Opens the registry on a category: on all of it, or on what `setConditions` chooses in the wizard. The lap runs
    /// from "Applica".
    Lap OpenRegistry(TAnaFilterCAG category, const Steps &setConditions = {});
    /// Of the registry window in front.
    TZyQueryCollection &Subjects() { return clerk.Find<TZyQueryCollection>("xqcAnaBase"); }

    School &school;
    const Meter &meter = school.meter;
    MainWindow window;
    Clerk clerk{window};
};
