// The program is killed with its embedded engine inside it, so nothing is left to finish what it was writing.
// SCUOLA_KILLS says how often; scripts/endurance makes the long run.

#include "tests/office/colleague.h"
#include "tests/office/enrolment.h"
#include "tests/office/tools.h"
#include "tests/support/database_test.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <iostream>

namespace {

int KillsWanted()
{
    const int wanted = qEnvironmentVariableIntValue("SCUOLA_KILLS");
    return wanted > 0 ? wanted : 4;
}

void SleepForARandomPartOf(qint64 nanoseconds)
{
    QThread::usleep(QRandomGenerator::global()->bounded(nanoseconds / 1000 + 1));
}

/// How many kills had each outcome.
using Tally = QMap<QString, int>;

void PrintTally(const Tally &tally)
{
    for (const auto &[outcome, kills] : tally.asKeyValueRange())
        std::cout << "kills " << outcome.toStdString() << ": " << kills << '\n';
}

/// A kill can leave a page that was taken and never used, or a stale hint that a page is swept: those are warnings.
/// In the middle of a commit it can also leave rows of the dead transaction without their index entries, which the
/// validation calls errors. A sweep removes such rows, and cannot mend the index of one that was committed.
void ExpectNoDamage(const ConnectionSettings &database, Tally &tally)
{
    static const QRegularExpression harmless(
        R"(^(Summary of validation errors( Number of [a-z ]+ warnings : \d+)+)?$)");
    const QString findings = ValidationOf(database);
    if (harmless.match(findings).hasMatch()) {
        ++tally[findings.isEmpty() ? "followed by a silent validation" : "followed by warnings"];
        return;
    }
    ++tally["followed by errors before a sweep"];
    EXPECT_EQ(RunTool("gfix", {"-sweep", database.database}, database).output, "");
    const QString remaining = ValidationOf(database);
    EXPECT_TRUE(harmless.match(remaining).hasMatch()) << findings << "\nand after a sweep: " << remaining;
}

const Job saving("Saving", [](Desk &desk, const QStringList &arguments) {
    const int first = arguments.first().toInt();
    const QString &category = arguments.last();
    desk.OpenRegistry(category);
    for (int number = first; number < first + 3; ++number) {
        Report(TypeSubject(desk, category, number));
        WaitForTheOthers();
        desk.Save();
        Report("saved");
    }
    WaitForTheOthers();
});

const Job aligning("Aligning", [](Desk &desk, const QStringList &arguments) {
    Clerk &clerk = desk.clerk;
    clerk.Expect("Allinea database").Then([&] {
        clerk.Type("edVersion", arguments.first());
        clerk.Type("edDeltas", arguments.last());
        clerk.Type("edLogs", arguments.last());
        clerk.Click("OK");
    });
    clerk.Expect("Allineamento DATABASE").Then([&] {
        clerk.Expect("Allineamento terminato con SUCCESSO");
        for (const char *button : {"Avanti >", "Backup dati eseguito", "Avanti >", "Esegui"})
            clerk.Click(button);
        Report("aligned");
        WaitForTheOthers();
        clerk.Click("Esci");
    });
    clerk.Open("Allinea database");
});

using KilledSaving = DatabaseTest;

/// A chain of deltas from 040000, each of which creates a table and fills it.
class KilledAligning : public DatabaseTest
{
protected:
    static constexpr int deltaCount = 3;
    static constexpr int rowsOfADelta = 60;

    KilledAligning()
    {
        qputenv("JAL_ARCHIVE_PASSWORD", "SEGRETA");
        for (int release = 1; release <= deltaCount; ++release)
            Deliver(release);
        Sql(R"(INSERT INTO TYLog (iYLogId, sYLogUsrLogin, sYLogAppCod, sYLogActCod, sYLogDesc)
               VALUES (1, 'SYSDBA', 'WQT', 'MANBCK', 'Backup manuale COMPLETATO;'))");
        connection.Close();
        QFile::copy(databaseFile, backup);
    }

    /// Starts an alignment of the database as it was at first, and returns when its first script is about to run.
    std::unique_ptr<Colleague> StartAligning()
    {
        connection.Close();
        QFile::remove(databaseFile);
        QFile::copy(backup, databaseFile);
        for (const QString &log : Logs())
            QFile::remove(log);

        auto colleague = std::make_unique<Colleague>(aligning, connection.Settings(),
                                                     QStringList{Version(deltaCount), folder.path()});
        WaitUntil("the alignment begins", [this] {
            QFile log(Logs().value(0));
            return log.exists() && log.open(QFile::ReadOnly) && log.readAll().contains("QUIESCENTE");
        });
        return colleague;
    }

    int ReleaseClaimed() { return Stored("SELECT MAX(iYVerRel) FROM TYVer_Versione").toInt(); }
    bool OnLine() { return Stored("SELECT iYAdsId FROM TYCon_Conect") == 1; }

    /// -1 while the delta's table does not exist.
    int RowsOf(int release)
    {
        const QString table = QString("TDELTA%1").arg(release);
        return Count("RDB$RELATIONS WHERE RDB$RELATION_NAME = :name", {{"name", table}}) > 0 ? Count(table) : -1;
    }

private:
    static QString Version(int release) { return QString("04000%1").arg(release); }

    QStringList Logs() const
    {
        QStringList paths;
        for (const QFileInfo &log : QDir(folder.path()).entryInfoList({"*.LOG"}))
            paths << log.filePath();
        return paths;
    }

    void Deliver(int release)
    {
        const QString element = "<SqlStatement><ID>%1</ID><Sql>%2;</Sql></SqlStatement>";
        QString elements = element.arg("table", QString("CREATE TABLE TDelta%1 (n INTEGER PRIMARY KEY)").arg(release));
        for (int row = 0; row < rowsOfADelta; ++row)
            elements += element.arg(row).arg(QString("INSERT INTO TDelta%1 VALUES (%2)").arg(release).arg(row));

        const QString name = folder.filePath(QString("DSQL_JX_%1-%2").arg(Version(release - 1), Version(release)));
        QFile script(name + ".XML");
        script.open(QFile::WriteOnly);
        script.write(QString("<DSql><Section><ID>S</ID>%1</Section></DSql>").arg(elements).toUtf8());
        script.close();
        EXPECT_EQ(RunTool("zip", {"-j", "-m", "-P", "SEGRETA", name + ".ZIP", script.fileName()}).exitCode, 0);
    }

    const QString backup = folder.filePath("backup.fdb");
};

} // namespace

TEST_F(KilledSaving, LosesNoConfirmedSaveAndLeavesNoHalfOfOne)
{
    QStringList stored;
    Tally tally;
    for (int kill = 0; kill < KillsWanted() && !HasFailure(); ++kill) {
        connection.Close();
        Colleague colleague(saving, connection.Settings(), {QString::number(3 * kill), kill % 2 ? pupils : staff});
        const auto beginSave = [&] {
            const QString typed = colleague.NextReport();
            EXPECT_EQ(colleague.NextReport(), "ready");
            colleague.GoOn();
            return typed;
        };

        // Two saves go through, and the second tells how long the third will take on this machine.
        QElapsedTimer lastSave;
        qint64 duration = 0;
        for (int save = 0; save < 2; ++save) {
            stored << beginSave();
            lastSave.start();
            ASSERT_EQ(colleague.NextReport(), "saved");
            duration = lastSave.nsecsElapsed();
        }
        const QString interrupted = beginSave();
        SleepForARandomPartOf(duration);
        const bool confirmed = colleague.Kill().contains("saved");

        ExpectNoDamage(connection.Settings(), tally);
        const QStringList found = StoredRows(enrolledSql);
        const bool committed = found.size() > stored.size();
        if (confirmed || committed)
            stored << interrupted;
        EXPECT_EQ(found, stored);
        ++tally[confirmed ? "after the save was confirmed" : committed ? "after the commit" : "before the commit"];
    }
    PrintTally(tally);
}

TEST_F(KilledAligning, NeverClaimsAVersionThatItHasNotReached)
{
    const auto whole = StartAligning();
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(whole->NextReport(), "aligned");
    const qint64 duration = timer.nsecsElapsed();
    whole->GoOn();
    whole->Finish();
    ASSERT_EQ(ReleaseClaimed(), deltaCount);

    Tally tally;
    // Half as many, since every alignment opens with a wait of five seconds.
    for (int kill = 0; kill < KillsWanted() / 2 && !HasFailure(); ++kill) {
        const auto colleague = StartAligning();
        SleepForARandomPartOf(duration);
        colleague->Kill();

        ExpectNoDamage(connection.Settings(), tally);
        const int claimed = ReleaseClaimed();
        for (int release = 1; release <= claimed; ++release)
            EXPECT_EQ(RowsOf(release), rowsOfADelta) << "release " << release << " of " << claimed;
        // Between two versions it must not pass for fit to work on.
        if (RowsOf(claimed + 1) >= 0)
            EXPECT_FALSE(OnLine());
        ++tally[QString("at release %1 of %2").arg(claimed).arg(deltaCount)];
    }
    PrintTally(tally);
}
