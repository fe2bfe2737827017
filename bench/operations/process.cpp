// What is measured from outside a process: how long it takes to start, and how much memory it holds.

#include "bench/operations/operations.h"
#include "host/work_context.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <malloc.h>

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

    malloc_trim(0); // what the generation of a school left behind is not the program's
    int fetched = 0;
    for (const TAnaFilterCAG category : {afi_CAG_Alunni, afi_CAG_Tutori, afi_CAG_Personale}) {
        office.OpenRegistry(category);
        office.clerk.Trigger("frAnaSubject/xacLast");
        fetched += office.Subjects().FetchedCount();
    }
    Meter::Report(QString("memory with %1 subjects fetched").arg(fetched), ResidentMegabytes(), 250);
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
