// What docs/server.md has an administrator do.

#include "host/database_opening.h"
#include "tests/office/enrolment.h"
#include "tests/office/office_test.h"
#include "tests/office/tools.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

class Administration : public OfficeTest
{
protected:
    static QString Program() { return QCoreApplication::applicationDirPath() + "/scuola"; }

    static QStringList ArgumentsFor(const ConnectionSettings &login)
    {
        return {"--database", login.database, "--user", login.user};
    }

    /// An alignment to the version that the database has opens it, changes nothing and ends the program.
    ToolResult OpenAndLeave(const ConnectionSettings &login, const QStringList &more = {})
    {
        const QStringList leave{"--align", "040000", "--deltas", folder.path(), "--logs", folder.path()};
        return RunTool(Program(), ArgumentsFor(login) + more + leave, {.user = "NOBODY", .password = login.password});
    }

    /// As on a server that has no display: nothing in the program's environment names one.
    static ToolResult RunWithoutDisplay(const ConnectionSettings &login, const QStringList &more = {})
    {
        return RunTool(Program(), ArgumentsFor(login) + more,
                       WithoutDisplay(EnvironmentOf({.user = "NOBODY", .password = login.password})));
    }

    ConnectionSettings MariaAt(const ConnectionSettings &other) const
    {
        return {other.database, maria.user, maria.password};
    }
};

} // namespace

TEST_F(Administration, TheProgramLogsInWithThePasswordOfItsEnvironment)
{
    EXPECT_EQ(OpenAndLeave(maria).exitCode, 0);

    for (const auto &[user, password] : {std::pair("MARIA", "sbagliata"), {"MARIA", ""}, {"NESSUNO", "segreta"}}) {
        const ToolResult refused = OpenAndLeave({maria.database, user, password});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_THAT(refused.output, HasText("Nome utente o password non validi")) << user << '/' << password;
    }
}

TEST_F(Administration, TheProgramAsksForThePasswordWhenItsEnvironmentHasNone)
{
    qunsetenv("ISC_PASSWORD");
    QMainWindow nothingYet;
    Clerk clerk(nothingYet);
    const auto logIn = [&](const QString &password, const QString &button) {
        clerk.Expect("Password di MARIA").Then([&] {
            EXPECT_EQ(clerk.Find<QLineEdit>("edInput").echoMode(), QLineEdit::Password);
            clerk.TypeHere(password);
            clerk.Click(button);
        });
        return OpenDatabase(ParseOptions(QStringList{"scuola"} + ArgumentsFor(maria)));
    };

    EXPECT_EQ(SelectValue(*logIn("segreta", "OK"), "SELECT CURRENT_USER FROM RDB$DATABASE"), "MARIA");
    EXPECT_THROW(logIn("segreta", "Annulla"), SilentAbort);

    // A slip of the fingers does not end the program.
    clerk.Expect("Nome utente o password non validi").Then([&] {
        clerk.Expect("Password di MARIA").Then([&] {
            clerk.TypeHere("segreta");
            clerk.Click("OK");
        });
        clerk.Click("OK");
    });
    EXPECT_TRUE(logIn("sbagliata", "OK")->Connected());
}

TEST_F(Administration, TheAdministratorCreatesADatabaseOnTheServerWithNoDisplayAndOverwritesNone)
{
    const QString file = folder.filePath("new.fdb");
    const ConnectionSettings created = server.Administrator(file);
    const QStringList create{"--create", "empty"};

    const ToolResult byAClerk = RunWithoutDisplay(MariaAt(created), create);
    EXPECT_EQ(byAClerk.exitCode, 1);
    EXPECT_THAT(byAClerk.output, HasText("non ha il permesso"));
    EXPECT_FALSE(QFile::exists(file));

    const ToolResult first = RunWithoutDisplay(created, create);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, "Creato il database vuoto " + created.database + ".\n");
    {
        Desk desk(MariaAt(created));
        desk.OpenRegistry(staff);
        desk.StartSubject("NUOVO", "PIO");
        desk.Save();
    }

    const ToolResult second = RunWithoutDisplay(created, create);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.output, HasText("esiste già"));
    TZySQLConnection reader(created);
    EXPECT_EQ(SelectRows(reader, enrolledSql).size(), 1);
}

TEST_F(Administration, AStartThatNeedsWindowsSaysInOneSentenceThatItNeedsADisplay)
{
    const QString sentence = "scuola: Le finestre di Scuola vogliono un display, e da qui non se ne raggiunge nessuno: "
                             "senza, il programma sa solo creare un database (--create) e allinearlo (--align).\n";
    const ToolResult toWork = RunWithoutDisplay(maria);
    EXPECT_EQ(toWork.exitCode, 1);
    EXPECT_EQ(toWork.output, sentence);

    // The first start, which would create the example school in her home, creates nothing.
    QProcessEnvironment firstStart = WithoutDisplay(EnvironmentOf(maria));
    firstStart.insert("XDG_DATA_HOME", folder.filePath("home"));
    const ToolResult first = RunTool(Program(), {}, firstStart);
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(first.output, sentence);
    EXPECT_FALSE(QFile::exists(folder.filePath("home/scuola/scuola.fdb")));

    // A display that is named but cannot be reached: Qt says why in words of its own, and the program what that means.
    QProcessEnvironment unreachable = WithoutDisplay(EnvironmentOf(maria));
    unreachable.insert("DISPLAY", ":7777");
    const ToolResult named = RunTool(Program(), ArgumentsFor(maria), unreachable);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.output.endsWith(sentence)) << named.output;
    EXPECT_THAT(named.output, testing::Not(HasText("Reinstalling")));
}

TEST_F(Administration, ABackupTakenDuringWorkIsRestoredWithItsRowsCountersAndRights)
{
    const ConnectionSettings &administrator = connection.Settings();
    const ConnectionSettings restored = server.Administrator(folder.filePath("restored.fdb"));
    const QString backup = folder.filePath("school.fbk");
    Sql("INSERT INTO TYUsr_Diritti (sYUsrLogin, iDiritto) VALUES ('MARIA', 448)");
    {
        Desk desk(maria);
        desk.OpenRegistry(staff);
        TypeSubject(desk, staff, 1);
        desk.Save();

        xgvmGlobalVar.SetValues(ZYUP_AnfId, {});
        TypeSubject(desk, staff, 2);
        desk.clerk.Expect("gestione Compensi").Then([&] {
            EXPECT_EQ(RunTool("gbak", {"-backup", administrator.database, backup}, administrator).output, "");
            desk.clerk.Click("OK");
        });
        desk.Save();
    }
    ASSERT_EQ(RunTool("gbak", {"-create", backup, restored.database}, administrator).output, "");
    EXPECT_EQ(ValidationOf(restored), "");

    Desk desk(MariaAt(restored));
    desk.OpenRegistry(staff);
    TypeSubject(desk, staff, 3);
    desk.Save();
    QStringList codes;
    for (const Record &subject : SelectRows(*qqoZyGlobConn, enrolledSql))
        codes << subject["sAnaNome"].toString() + ' ' + subject["sAnaCagCode"].toString();
    EXPECT_THAT(codes, testing::ElementsAre("N1 0000000013", "N3 0000000015"));
    EXPECT_TRUE(qqoZyGlobConn->AccessProfile(448));
    EXPECT_FALSE(qqoZyGlobConn->AccessProfile(960));
}
