// What is measured from outside a process: how long it takes to start, and how much memory it holds.

#include "bench/operations/operations.h"
#include "host/work_context.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <malloc.h>

#include <iostream>

namespace {

/// A line of what the kernel tells about a process and its main thread.
QString StatusOf(qint64 process, const QString &name)
{
    QFile file(QString("/proc/%1/status").arg(process));
    file.open(QFile::ReadOnly);
    return QRegularExpression('\n' + name + R"(:\s+(\w+))").match(file.readAll()).captured(1);
}

/// The main window is painted and waits for the clerk once the main thread has gone to sleep for good.
double MillisecondsToStart(const QString &database)
{
    constexpr double rest = 500;
    QProcess program;
    QElapsedTimer timer;
    timer.start();
    program.start(QCoreApplication::applicationDirPath() + "/scuola", {"--database", database});

    double lastAwake = 0;
    for (QString sleeps; Milliseconds(timer) < lastAwake + rest;) {
        if (program.waitForFinished(1) || program.state() == QProcess::NotRunning)
            throw EZyException("The program did not start", program.readAllStandardError());
        const bool woke = std::exchange(sleeps, StatusOf(program.processId(), "voluntary_ctxt_switches")) != sleeps;
        if (woke || StatusOf(program.processId(), "State") != "S")
            lastAwake = Milliseconds(timer);
    }
    program.kill();
    program.waitForFinished();
    return lastAwake;
}

double ResidentMegabytes()
{
    return StatusOf(QCoreApplication::applicationPid(), "VmRSS").toDouble() / 1024;
}

/// The most that the process has held at once since the last `ForgetPeak`, or since it started.
double PeakMegabytes()
{
    return StatusOf(QCoreApplication::applicationPid(), "VmHWM").toDouble() / 1024;
}

/// Lowers the peak to what is held now, so that the next peak is that of the work in between. A kernel that does not
/// allow it leaves the peak of the whole run, which can only be higher.
void ForgetPeak()
{
    QFile file("/proc/self/clear_refs");
    if (!file.open(QFile::WriteOnly) || file.write("5") != 1)
        std::cerr << "The peak of memory cannot be reset here: it counts from the start of the run.\n";
}

} // namespace

void MeasureStart(School &school)
{
    // Another process cannot be recorded, so its SQL is taken from the same beginning made here.
    const auto start = [&] {
        school.connection.Close();
        Stopwatch watch;
        RestoreContext();
        MainWindow().show();
        Lap lap = watch.Stop();
        school.connection.Close();
        lap.milliseconds = MillisecondsToStart(school.connection.Settings().database);
        return lap;
    };
    school.meter.Measure({.name = "start to a usable main window", .target = {.milliseconds = 500}, .run = start});
}

void MeasureMemory(Office &office, int windows)
{
    if (!office.meter.Wants("memory"))
        return;

    // What the generation of a school left behind is not the program's.
    malloc_trim(0);
    ForgetPeak();
    int fetched = 0;
    for (const TAnaFilterCAG category : {afi_CAG_Alunni, afi_CAG_Tutori, afi_CAG_Personale}) {
        office.OpenRegistry(category);
        office.clerk.Trigger("frAnaSubject/xacLast");
        fetched += office.Subjects().FetchedCount();
    }
    // The windows stay open side by side, so the peak is that of the list that needs the most beside those before it.
    // While a list is fetched, the engine still holds the rows that it sorted for it.
    Meter::Report(QString("peak memory fetching %1 subjects").arg(fetched), PeakMegabytes(), 250);
    Meter::Report(QString("memory held with %1 subjects fetched").arg(fetched), ResidentMegabytes(), 0);
    office.clerk.Open("Chiudi tutte");

    const auto heldAfter = [&](int count) {
        const QStringList others = {"Classi", "Piani Studio", "Classi Materie Docenti", "Anno - Sessioni - Classi"};
        for (int window = 0; window < count; ++window) {
            if (const qsizetype turn = window % (others.size() + 1); turn < others.size())
                office.clerk.Open(others[turn]);
            else
                office.OpenRegistry(afi_CAG_Personale);
            office.clerk.CloseForm();
        }
        malloc_trim(0);
        return ResidentMegabytes();
    };
    // The first round fills caches: of icons, of glyphs, of prepared statements.
    const double before = heldAfter(windows / 4);
    constexpr double noise = 0.25; // resident memory is never quite still
    Meter::Report(QString("memory grown over %1 windows").arg(windows), heldAfter(windows) - before, noise);
}
