// Opening windows and searches, to their first painted rows.

#include "bench/operations/operations.h"

#include <QMenuBar>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

constexpr Target toOpen{1.2, 50};

const QStringList dialogCommands = {"Parametri", "Comunicazioni", "Allinea database", "Dati anagrafici", "Scuole"};
const QStringList windowlessCommands = {"Ricompila procedure e trigger", "Esci"};

/// Those of every menu, so that a new one is measured without being listed here.
QStringList CommandsWithWindows(const MainWindow &window)
{
    QStringList captions;
    for (const QAction *menu : window.menuBar()->actions()) {
        if (menu->text() == "&Finestra")
            continue;
        for (const QAction *command : menu->menu()->actions()) {
            if (!command->isSeparator() && command->isVisible() && !windowlessCommands.contains(command->text()))
                captions << command->text();
        }
    }
    return captions;
}

void MeasureCommand(Office &office, const QString &caption)
{
    QAction &command = office.Command(caption);
    const auto open = [&] {
        if (dialogCommands.contains(caption))
            return office.TimeDialog([&] { command.trigger(); });
        Lap lap = office.Time([&] { command.trigger(); });
        office.clerk.CloseForm();
        return lap;
    };
    office.meter.Measure({.name = "open " + caption, .target = toOpen, .run = open});
}

void MeasureRegistry(Office &office)
{
    const Office::Steps proposed = [] {};
    const Office::Steps oneClass = [&] {
        auto &tree = office.clerk.Find<QTreeWidget>("tvISeCla");
        tree.setCurrentItem(tree.findItems("1S1", Qt::MatchStartsWith | Qt::MatchRecursive).value(0));
    };
    const struct
    {
        QString name;
        TAnaFilterCAG category;
        Office::Steps conditions;
    } filters[] = {
        {"all pupils", afi_CAG_Alunni},
        {"this year's pupils", afi_CAG_Alunni, proposed},
        {"one class", afi_CAG_Alunni, oneClass},
        {"all parents", afi_CAG_Tutori},
        {"this year's staff", afi_CAG_Personale, proposed},
    };
    for (const auto &filter : filters) {
        const auto open = [&] {
            Lap lap = office.OpenRegistry(filter.category, filter.conditions);
            if (office.Subjects().IsEmpty())
                throw EZyException("The registry lists nobody among " + filter.name);
            office.clerk.CloseForm();
            return lap;
        };
        office.meter.Measure({.name = "open the registry on " + filter.name, .target = toOpen, .run = open});
    }
}

/// A search that F8 opens from an edit.
struct Search
{
    QString name;
    QString command; ///< empty for the registry of the pupils
    QString frame;
    QString edit;
};

const Search searches[] = {
    {"birthplaces", {}, "frAnaSubject", "xdcLocoNas"},
    {"municipalities", {}, "frAnaAbt", "xdcCitta"},
    {"parents", {}, "frAnaGpt", "xdeTutoreCognome"},
    {"citizenships", {}, "frQreAnaCitt", "xdlCittadinanza"},
    {"teachers", "Classi Materie Docenti", "frqrlCMDDocenti", "xdliAnaId"},
    {"specialisations", "Classi", "frqrlClassi", "xdliSpzId"},
};

void StandIn(Office &office, const Search &search)
{
    if (search.command.isEmpty())
        office.OpenRegistry(afi_CAG_Alunni);
    else
        office.clerk.Open(search.command);
    office.clerk.Focus(search.frame);
    office.clerk.Trigger(search.frame + "/xacEdit");
    office.clerk.Focus(search.frame + '/' + search.edit);
}

void MeasureSearch(Office &office, const Search &search)
{
    const QString name = "open the search of " + search.name;
    if (!office.meter.Wants(name))
        return;
    StandIn(office, search);
    const auto pressF8 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); };
    office.meter.Measure({.name = name, .target = toOpen, .run = [&] { return office.TimeDialog(pressF8); }});
    office.clerk.CloseForm();
}

void MeasureKeystrokes(Office &office)
{
    const QString name = "a keystroke in the place search";
    if (!office.meter.Wants(name))
        return;
    StandIn(office, searches[0]);
    office.clerk.Expect("Luogo di nascita").Then([&] {
        office.clerk.Focus("edSearch");
        // A name is typed and rubbed out again, over and over.
        const QByteArray keys = "SAN G\b\b\b\b\b";
        qsizetype next = 0;
        const auto press = [&] { QTest::keyClick(QApplication::focusWidget(), keys[next++ % keys.size()]); };
        office.meter.Measure({.name = name, .target = {.milliseconds = 16}, .repetitions = 51, .run = [&] {
                                  return office.Time(press);
                              }});
        office.clerk.Front().close();
    });
    office.clerk.Key("F8");
    office.clerk.CloseForm();
}

} // namespace

void MeasureOpening(Office &office)
{
    for (const QString &caption : CommandsWithWindows(office.window))
        MeasureCommand(office, caption);
    MeasureRegistry(office);
}

void MeasureSearches(Office &office)
{
    for (const Search &search : searches)
        MeasureSearch(office, search);
    MeasureKeystrokes(office);
}
