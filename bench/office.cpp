#include "bench/office.h"

#include "host/work_context.h"

#include <QAbstractButton>

School::School(SchoolSize size, const Meter::Options &options)
    : size(size), meter(connection.Settings().database, options)
{
    CopySchool(size, connection.Settings().database);
    qqoZyGlobConn = &connection;
    SetDefaultContext();
    SetSettingsFolder(folder.filePath("etc"));
}

void School::Require(int count, const QString &rows)
{
    if (const int found = Stored("SELECT COUNT(*) FROM " + rows); found != count)
        throw EZyException(QString("Expected %1 rows and found %2").arg(count).arg(found), rows);
}

Office::Office(School &school) : school(school)
{
    window.show();
    clerk.Settle();
}

Lap Office::Time(const Steps &steps)
{
    Stopwatch watch;
    steps();
    clerk.Settle();
    return watch.Stop();
}

Lap Office::TimeAction(const QString &action)
{
    auto &found = clerk.Find<QAction>(action);
    if (!found.isEnabled())
        throw EZyException(action + " is disabled");
    return Time([&] { found.trigger(); });
}

Lap Office::TimeDialog(const Steps &steps)
{
    Lap lap;
    Stopwatch watch;
    clerk.Expect("").Then([&] {
        clerk.Settle();
        lap = watch.Stop();
        clerk.Front().close();
    });
    steps();
    clerk.Settle();
    return lap;
}

QAction &Office::Command(const QString &caption) const
{
    auto *command = window.findChild<QAction *>(caption);
    if (!command)
        throw EZyException("No command " + caption);
    return *command;
}

Lap Office::OpenRegistry(TAnaFilterCAG category, const Steps &setConditions)
{
    std::optional<Stopwatch> watch;
    clerk.Expect("Impostazione filtro").Then([&] {
        clerk.Find<TZyDataSet>("tsA/qcdAnaFilter").Locate({{"iCagId", int{category}}});
        clerk.Click("buNext");
        if (!setConditions)
            clerk.Click("Nessuna condizione   (ammesso l'inserimento di nuovi soggetti)");
        clerk.Click("buNext");
        if (setConditions)
            setConditions();
        while (!clerk.IsEnabled("buApply"))
            clerk.Click("buNext");
        auto &apply = clerk.Find<QAbstractButton>("buApply");
        watch.emplace();
        apply.click();
    });
    clerk.Open("Dati anagrafici");
    if (!watch)
        throw EZyException("The registry did not open");
    return watch->Stop();
}
