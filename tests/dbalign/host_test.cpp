#include "host/main_window.h"
#include "tests/support/clerk.h"
#include "tests/support/database_test.h"

#include <QApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace {

class AlignmentCommands : public DatabaseTest
{
protected:
    AlignmentCommands() { window.show(); }

    MainWindow window;
    Clerk clerk{window};
};

using AlignmentOption = DatabaseTest;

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
    connection.Close();
    const auto exitCode = [&](const QStringList &arguments) {
        return QProcess::execute(QCoreApplication::applicationDirPath() + "/scuola",
                                 QStringList{"--database", connection.Settings().database, "--deltas", folder.path()} +
                                     arguments);
    };
    EXPECT_EQ(exitCode({"--align", "040000", "--logs", folder.path()}), 0);
    EXPECT_EQ(exitCode({"--align", "030000", "--logs", folder.path()}), 1);
    EXPECT_EQ(exitCode({"--align", "040000"}), 2);
}
