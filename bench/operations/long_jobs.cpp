// The commands that write thousands of rows.

#include "bench/operations/operations.h"
#include "platform/controls/cursor.h"

#include <QApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>

namespace {

constexpr Target nearlyBare{.timesBare = 1.2};
constexpr int fewTimes = 3;

/// A job that lasts more than a second shows its progress nearly from its start. Here it shows it from the first item,
/// so that its cost is in every run however fast the disk; a run that shows none fails.
class ProgressShown : public QObject
{
public:
    ProgressShown()
    {
        Progress::timing.delay = std::chrono::milliseconds(0);
        qApp->installEventFilter(this);
    }
    ~ProgressShown() override { Progress::timing = usual; }
    Q_DISABLE_COPY_MOVE(ProgressShown)

    void Require()
    {
        if (!std::exchange(shown, false))
            throw EZyException("The progress did not show");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        shown = shown || (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(watched));
        return false;
    }

private:
    const Progress::Timing usual = Progress::timing;
    bool shown = false;
};

/// Answers the steps that delete the rows added to a table from now on, and have their keys given again.
Office::Steps WayBack(School &school, const QString &table, const QString &key)
{
    const TZyFieldValue last{{"generator", "G_" + table},
                             {"last", school.Stored(QString("SELECT iCntId FROM PYGetId('%1')").arg(table))}};
    return [=, &school] {
        school.Sql(QString("DELETE FROM %1 WHERE %2 > :last").arg(table, key), last);
        school.Sql("EXECUTE PROCEDURE PYSetGenId(:generator, :last)", last);
    };
}

void WriteDelta(const QTemporaryDir &folder, int statements)
{
    const QString name = "DSQL_JX_040000-040001";
    QFile script(folder.filePath(name + ".XML"));
    script.open(QFile::WriteOnly);
    script.write("<DSql><Section><ID>frazioni</ID>\n");
    for (int number = 1; number <= statements; ++number) {
        script.write(QString("<SqlStatement><ID>%1</ID><Sql>"
                             "INSERT INTO TFraQua (iFraQuaId, sFraQuaDesc) VALUES (%1, 'FRAZIONE %1');"
                             "</Sql></SqlStatement>\n")
                         .arg(number)
                         .toUtf8());
    }
    script.write("</Section></DSql>\n");
    script.close();

    const QByteArray password = QUuid::createUuid().toByteArray(QUuid::Id128);
    qputenv("JAL_ARCHIVE_PASSWORD", password);
    if (QProcess::execute("zip", {"-qjP", password, folder.filePath(name + ".ZIP"), script.fileName()}) != 0)
        throw EZyException("Cannot pack the delta with zip");
}

/// The lap runs from "Esegui" to the message of success.
Lap TimeAlignment(Office &office)
{
    Clerk &clerk = office.clerk;
    clerk.Expect("Allinea database").Then([&] {
        clerk.Type("edVersion", "040001");
        clerk.Type("edDeltas", office.school.folder.path());
        clerk.Type("edLogs", office.school.folder.path());
        clerk.Click("OK");
    });
    Lap lap;
    clerk.Expect("Allineamento DATABASE").Then([&] {
        clerk.Click("Avanti >");
        clerk.Expect("ATTENZIONE").Press("Continua comunque");
        clerk.Click("Backup dati eseguito");
        clerk.Click("Avanti >");
        Stopwatch watch;
        clerk.Expect("terminato con SUCCESSO").Then([&] {
            lap = watch.Stop();
            clerk.Click("OK");
        });
        clerk.Click("Esegui");
        clerk.Click("Esci");
    });
    clerk.Open("Allinea database");
    lap.milliseconds -= lap.longestPause; // the time that other clerks are given to leave
    return lap;
}

} // namespace

void MeasureAssignment(Office &office, int classes)
{
    School &school = office.school;
    Clerk &clerk = office.clerk;
    clerk.Open("Classi - Materie - Componenti");
    clerk.Choose("cbAnsSesDwg", "QUADRIMESTRE 2");
    for (int row = 0; row < classes; ++row)
        clerk.Find<QTreeWidget>("lvClsSes").topLevelItem(row)->setSelected(true);
    for (const char *list : {"lvMatCls", "lvCmpSca"})
        clerk.Find<QTreeWidget>(list).selectAll();

    const int before = school.Stored("SELECT COUNT(*) FROM TClsMatCmp");
    ProgressShown progress;
    const auto apply = [&] {
        auto &button = clerk.Find<QPushButton>("buApply");
        Lap lap = office.Time([&] { button.click(); });
        school.Require(before + classes * 12 * 3, "TClsMatCmp");
        progress.Require();
        return lap;
    };
    const auto undo = [components = WayBack(school, "TClsMatCmp", "iClsMatCmpId"),
                       subjects = WayBack(school, "TClsSesMat", "iClsSesMatId")] {
        components();
        subjects();
    };
    office.meter.Measure({.name = QString("\"Applica >>\": %1 classes, 12 subjects, 3 components").arg(classes),
                          .target = nearlyBare,
                          .repetitions = fewTimes,
                          .run = apply,
                          .undo = undo});
    clerk.CloseForm();
}

void MeasureFiscalCodes(Office &office, int subjects)
{
    const auto forget = [&] {
        office.school.Sql("UPDATE TAna_Anagrafiche SET sAnaCodFiscale = NULL WHERE iAnaId <= :last",
                          {{"last", 1000000 + subjects}});
    };
    ProgressShown progress;
    const auto compute = [&] {
        office.OpenRegistry(afi_CAG_Alunni);
        std::optional<Stopwatch> watch;
        Lap lap;
        office.clerk.Expect("Verrà calcolato il codice fiscale").Then([&] {
            office.clerk.Click("Sì");
            watch.emplace();
        });
        office.clerk.Expect("Vuoi esportare").Then([&] {
            lap = watch->Stop();
            office.clerk.Click("No");
        });
        office.clerk.Trigger("acCFCompute");
        office.school.Require(0, "TAna_Anagrafiche WHERE COALESCE(sAnaCodFiscale, '') = '' AND iAnaId < 2000000");
        progress.Require();
        office.clerk.CloseForm();
        return lap;
    };
    forget();
    office.meter.Measure({.name = QString("missing fiscal codes of %1 subjects").arg(subjects),
                          .target = nearlyBare,
                          .repetitions = fewTimes,
                          .run = compute,
                          .undo = forget});
}

void MeasureDelta(Office &office, int statements)
{
    School &school = office.school;
    WriteDelta(school.folder, statements);
    const auto align = [&] {
        Lap lap = TimeAlignment(office);
        school.Require(statements, "TFraQua");
        return lap;
    };
    const auto undo = [&] {
        school.Sql("DELETE FROM TFraQua");
        school.Sql("DELETE FROM TYVer_Versione WHERE iYVerRel = 1");
        // As the program did, the replay has the database to itself.
        school.connection.Close();
    };
    office.meter.Measure({.name = QString("a delta of %1 statements").arg(statements),
                          .target = nearlyBare,
                          .repetitions = fewTimes,
                          .run = align,
                          .undo = undo});
}
