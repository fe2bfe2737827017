#include "host/main_window.h"
#include "tests/dbalign/alignment_fixture.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include <QApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using testing::AllOf;
using testing::ElementsAre;

namespace {

class AlignmentCommands : public DatabaseTest
{
protected:
    AlignmentCommands() { window.show(); }

    MainWindow window;
    Clerk clerk{window};
};

/// The real program, with no display to show a window on and nobody to answer one.
class AlignmentOption : public Alignment
{
protected:
    struct Outcome
    {
        int exitCode = -1;
        QString output;
        QString errors;
    };

    /// With `readerGone`, its standard output is a pipe whose reader has closed it already, as `| head` leaves it once
    /// it has read its lines. Each line that the program writes there then finds nobody.
    Outcome AlignFromCommandLine(const QStringList &arguments, bool readerGone = false)
    {
        connection.Close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        int output[2] = {-1, -1};
        if (readerGone) {
            EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
            close(output[0]);
            program.setStandardOutputFile(QProcess::nullDevice());
            program.setChildProcessModifier([&output] { dup2(output[1], STDOUT_FILENO); });
        }
        program.start(QCoreApplication::applicationDirPath() + "/scuola",
                      QStringList{"--database", connection.Settings().database} + arguments);
        if (readerGone)
            close(output[1]);
        EXPECT_TRUE(program.waitForFinished(120'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    Outcome AlignTo(const QString &version, const QStringList &more = {}, bool readerGone = false)
    {
        return AlignFromCommandLine(QStringList{"--align", version, "--deltas", deltas, "--logs", logs} + more,
                                    readerGone);
    }

    QString Note() { return Stored("SELECT sYVerNote FROM TYVer_Versione ORDER BY iYVerId DESC ROWS 1").toString(); }

    int Forced() { return Count("TYLog WHERE sYLogActCod = 'NOBCK_FORCE'"); }
};

} // namespace

TEST_F(AlignmentCommands, AskForVersionAndFoldersAndCloseTheOpenWindowsFirst)
{
    clerk.Open("Qualifiche");
    clerk.Expect("Allinea database").Then([&] {
        clerk.Type("edVersion", "040000");
        clerk.Expect("deve essere successiva");
        clerk.Click("OK");
        clerk.Type("edVersion", "040001");
        clerk.Type("edDeltas", folder.path());
        clerk.Expect("cartella esistente");
        clerk.Click("OK");
        clerk.TypeHere(folder.path());
        clerk.Click("OK");
    });
    clerk.Expect("Allineamento DATABASE").Then([&] {
        EXPECT_TRUE(Workspace::Instance().Forms().empty());
        EXPECT_EQ(clerk.Text("edVerFound"), "04.00.00");
        clerk.Click("Annulla");
    });
    clerk.Open("Allinea database");
    EXPECT_EQ(QDir(folder.path()).entryList({"DSQL_JX_040000-040001_*.LOG"}).size(), 1);
}

TEST_F(AlignmentCommands, RecompileAndSayHowItWent)
{
    clerk.Open("Qualifiche");
    const QStringList rows = clerk.Rows("grFrame");
    clerk.Expect(QString("Ricompilazione terminata.\nProcedure: %1").arg(Count("rdb$procedures")));
    clerk.Open("Ricompila procedure e trigger");
    clerk.Trigger("xacRefresh");
    EXPECT_EQ(clerk.Rows("grFrame"), rows);

    Sql("CREATE PROCEDURE PProva (n DOUBLE PRECISION) AS BEGIN END");
    clerk.Expect("Il tipo del parametro non è stato riconosciuto!!!");
    clerk.Expect("La ricompilazione non è riuscita per PPROVA.");
    clerk.Open("Ricompila procedure e trigger");
}

TEST_F(AlignmentCommands, KeepTheUserFromTheMenusWhileRecompiling)
{
    int attempts = 0;
    QTimer impatience;
    QObject::connect(&impatience, &QTimer::timeout, [&] {
        if (auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())) {
            ++attempts;
            QTest::keyClick(progress, Qt::Key_Escape);
            progress->close();
            EXPECT_TRUE(progress->isVisible());
        }
    });
    impatience.start();
    clerk.Expect("Ricompilazione terminata.");
    clerk.Open("Ricompila procedure e trigger");
    EXPECT_GT(attempts, 0);
}

TEST_F(AlignmentOption, ExitsWithZeroOnlyIfTheDatabaseIsAtThatVersion)
{
    EXPECT_EQ(AlignTo("040000").exitCode, 0);
    EXPECT_EQ(AlignTo("030000").exitCode, 1);
    EXPECT_EQ(AlignFromCommandLine({"--align", "040000", "--deltas", deltas}).exitCode, 2);
    EXPECT_EQ(AlignFromCommandLine({"--without-backup"}).exitCode, 2);
}

TEST_F(AlignmentOption, RefusesAVersionThatIsNotOneAsACommandLineThatItDoesNotUnderstand)
{
    Deliver("040000-040001", Script({"CREATE TABLE TProva (i INTEGER)"}));
    for (const QString version : {"abc", "0401", "04000l", "0400011"}) {
        const Outcome run = AlignTo(version);
        EXPECT_EQ(run.exitCode, 2) << version;
        EXPECT_THAT(
            run.errors,
            HasText(QString("--align vuole una versione di sei cifre, nel formato MMmmrr, non «%1»").arg(version)));
        EXPECT_EQ(run.output, "");
    }
    EXPECT_THAT(QDir(logs).entryList(QDir::Files), testing::IsEmpty());
    EXPECT_THAT(Versions(), ElementsAre("4.0.0"));
    EXPECT_EQ(Count("rdb$relations WHERE rdb$relation_name = 'TPROVA'"), 0);
}

TEST_F(AlignmentOption, GoesOnToItsEndWhenTheReaderOfItsOutputHasGone)
{
    Deliver("040000-040001", Script({"CREATE TABLE TProva (i INTEGER)", "INSERT INTO TProva VALUES (1)"}));
    const Outcome run = AlignTo("040001", {}, true);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Count("TProva"), 1);
    EXPECT_EQ(Status(), 1);
    EXPECT_THAT(Log(),
                AllOf(HasText("Sez : S Ist : 2  OK\n"), HasText("Compilazione TRIGGER terminata con SUCCESSO!\n"),
                      EndsWith("\nStato DB: ON-LINE\n")));
}

TEST_F(AlignmentOption, RefusesADatabaseThatAnEarlierRunLeftHalfAlignedInTheWordsOfTheStart)
{
    Deliver("040000-040001", Script({"CREATE TABLE TProva (i INTEGER)", "INSERT INTO TProva VALUES (1)"}));
    Sql("UPDATE TYVer_Versione SET sYVerNote = 'ERRORE: Sez : S Ist : 2'");
    for (const auto &[status, name] : {std::pair(3, "QUIESCENTE"), {6, "INCONSISTENTE"}}) {
        Sql("UPDATE TYCon_Conect SET iYAdsId = :status", {{"status", status}});
        const Outcome run = AlignTo("040001", {"--without-backup"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, QString("scuola: Il database non è stato allineato.\nL'ultimo allineamento del database "
                                      "non è terminato: il suo stato è %1, e i dati possono essere incompleti. Prima "
                                      "di lavorare conviene ripristinare il backup, correggere lo script e ripetere "
                                      "l'allineamento.\n")
                                  .arg(name));
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(Status(), status);
        EXPECT_THAT(Versions(), ElementsAre("4.0.0"));
        EXPECT_EQ(Note(), "ERRORE: Sez : S Ist : 2");
        EXPECT_EQ(Count("rdb$relations WHERE rdb$relation_name = 'TPROVA'"), 0);
        EXPECT_EQ(Forced(), 0);
    }

    // A run that stopped before its first script touched no data, and may simply be repeated.
    Sql("UPDATE TYCon_Conect SET iYAdsId = 2");
    const Outcome run = AlignTo("040001", {"--without-backup"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Status(), 1);
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Count("TProva"), 1);
}

TEST_F(AlignmentOption, RunsToItsEndUnattendedAndSaysWhyItStopped)
{
    Deliver("040000-040001", Script({"CREATE TABLE TProva (i INTEGER)", "INSERT INTO TProva VALUES (1)"}));

    LogBackup(20 * 60);
    Outcome run = AlignTo("040001");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, AllOf(HasText("Il database non è stato allineato."), HasText("0 giorni, 20 ore"),
                                  HasText("--without-backup")));
    EXPECT_THAT(run.output, EndsWith("TERMINATA con ERRORE.\n"));
    EXPECT_EQ(Count("rdb$relations WHERE rdb$relation_name = 'TPROVA'"), 0);

    run = AlignTo("040001", {"--without-backup"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.output, AllOf(HasText("--without-backup"), HasText(":   Sez : S Ist : 2  OK\n"),
                                  EndsWith(":   Stato DB: ON-LINE\n")));
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Count("TProva"), 1);
    EXPECT_EQ(Forced(), 1);

    // The system log's recent backup is answer enough. The recompiler's message, which has no window to open, goes
    // to stderr too.
    LogBackup(10);
    Deliver("040001-040002",
            Script({"INSERT INTO TProva VALUES (2)", "CREATE PROCEDURE PProva (n BIGINT) AS BEGIN END"}));
    run = AlignTo("040002");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasText("scuola: Il database non è stato allineato.\nCompilazione PROCEDURE terminata "
                                    "con ERRORE  Stored procedure: PPROVA\n  Param Name: N"));
    EXPECT_THAT(run.output, EndsWith(":   Operazione di allineamento TERMINATA con ERRORE.\n"));
    EXPECT_THAT(Versions(), ElementsAre("4.0.0", "4.0.1"));
    EXPECT_EQ(Count("TProva"), 2);
    EXPECT_EQ(Forced(), 1);
    EXPECT_EQ(Status(), 3);
}
