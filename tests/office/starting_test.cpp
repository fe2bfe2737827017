#include "host/database_status.h"
#include "host/program.h"
#include "tests/office/office_test.h"

#include <QMainWindow>

namespace {

/// The program's start, in this process, with a screen to tell the clerk on.
class Starting : public OfficeTest
{
protected:
    int Start(const QStringList &arguments)
    {
        return StartProgram(ParseOptions(QStringList("scuola") + arguments), true);
    }

    /// A database that some other program made, with a table of its own.
    QString ForeignDatabase(const QString &name)
    {
        TZySQLConnection other({folder.filePath(name)});
        const DatabaseUpkeep preparation(other);
        other.Create();
        Execute(other, "CREATE TABLE TLibri (iLibId INTEGER NOT NULL PRIMARY KEY, sTitolo VARCHAR(80))");
        return other.Settings().database;
    }

    const QTemporaryDir folder;
    QMainWindow window;
    Clerk clerk{window};
};

} // namespace

TEST_F(Starting, TellsOnTheScreenWhatStandsInTheWay)
{
    const QString inUse = folder.filePath("in use.fdb");
    CopyDatabase(DatabaseKind::Empty, inUse);
    QProcess other;
    other.start("isql-fb", {"-user", "SYSDBA", inUse});
    other.write("SELECT 'attached' FROM rdb$database;\n");
    while (!other.readAll().contains("attached"))
        ASSERT_TRUE(other.waitForReadyRead());

    QFile letter(folder.filePath("letter.fdb"));
    ASSERT_TRUE(letter.open(QFile::WriteOnly));
    letter.write(QByteArray(4096, 'x'));
    letter.close();
    const QString foreign = ForeignDatabase("foreign.fdb");

    const ConnectionSettings paolo = server.AddLogin("PAOLO", "segreta", databaseFile);
    const struct
    {
        QStringList arguments;
        QString password;
        QString says;
    } cases[] = {
        {{"--database", inUse}, "", "è già aperto da un altro programma"},
        {{"--database", folder.filePath("missing.fdb")}, "", "non esiste o non è accessibile"},
        {{"--database", letter.fileName()}, "", "non è un database di Scuola"},
        {{"--database", foreign}, "", "non è un database di Scuola"},
        {{"--database", "127.0.0.1/1:school.fdb"}, "segreta", "non è raggiungibile"},
        {{"--database", paolo.database, "--user", "PAOLO"}, "sbagliata", "Nome utente o password non validi"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.says.toStdString());
        qputenv("ISC_PASSWORD", each.password.toUtf8());
        clerk.Expect(each.says);
        EXPECT_EQ(Start(each.arguments), 1);
    }
    qunsetenv("ISC_PASSWORD");
    other.closeWriteChannel();
    other.waitForFinished();
}

TEST_F(Starting, TellsWhatRefusesTheTypedPasswordOnStderrToo)
{
    qunsetenv("ISC_PASSWORD");
    clerk.Expect("Password di MARIA").Then([&] {
        clerk.TypeHere("sbagliata");
        clerk.Click("OK");
    });
    clerk.Expect("Nome utente o password non validi");
    clerk.Expect("Password di MARIA").Press("Annulla");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start({"--database", maria.database, "--user", "MARIA"}), 1);
    EXPECT_THAT(QString::fromStdString(testing::internal::GetCapturedStderr()),
                HasText("Nome utente o password non validi"));

    // Another program's database on the server: her password is right, so she is not asked again.
    const ConnectionSettings paolo = server.AddLogin("PAOLO", "segreta", ForeignDatabase("foreign.fdb"));
    clerk.Expect("Password di PAOLO").Then([&] {
        clerk.TypeHere("segreta");
        clerk.Click("OK");
    });
    clerk.Expect("non è un database di Scuola");
    EXPECT_EQ(Start({"--database", paolo.database, "--user", "PAOLO"}), 1);
}

TEST_F(Starting, AnnouncesAnAlignmentThatHasNotEndedAndLetsTheClerkGoOnOrClose)
{
    struct
    {
        int status;
        QString says;
    } cases[] = {{2, "OFF-LINE"}, {3, "QUIESCENTE"}, {6, "INCONSISTENTE"}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.says.toStdString());
        Sql("UPDATE TYCon_Conect SET iYAdsId = :status", {{"status", each.status}});
        clerk.Expect(each.says).Press("No");
        EXPECT_THROW(RequireEndedAlignment(connection, true), SilentAbort);
        clerk.Expect(each.says).Press("Sì");
        RequireEndedAlignment(connection, true);
        testing::internal::CaptureStderr();
        RequireEndedAlignment(connection, false);
        EXPECT_THAT(QString::fromStdString(testing::internal::GetCapturedStderr()), HasText(each.says));
    }

    // The program itself asks before its main window shows, and ends when she closes.
    connection.Close();
    qputenv("ISC_PASSWORD", "segreta");
    clerk.Expect("non è terminato").Press("No");
    EXPECT_EQ(Start({"--database", maria.database, "--user", "MARIA"}), 1);
    qunsetenv("ISC_PASSWORD");

    Sql("UPDATE TYCon_Conect SET iYAdsId = 1");
    RequireEndedAlignment(connection, true);
}
