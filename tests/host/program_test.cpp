#include "host/switches.h"
#include "tests/support/database_test.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace {

QString Content(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

/// The real program, as a process of its own.
class Program : public testing::Test
{
protected:
    ~Program() override
    {
        process.kill();
        process.waitForFinished();
    }

    void Start(const QStringList &arguments, bool withDisplay = true)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folder.path());
        environment.insert("ISC_PASSWORD", "unused");
        if (!withDisplay)
            environment.insert("QT_QPA_PLATFORM", "none");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
    }

    /// How often the program's main thread has gone to sleep, or -1 while it is awake.
    qint64 Sleeps() const
    {
        static const QRegularExpression asleep(R"(State:\s+S.*\nvoluntary_ctxt_switches:\s+(\d+))",
                                               QRegularExpression::DotMatchesEverythingOption);
        const auto match = asleep.match(Content(QString("/proc/%1/status").arg(process.processId())));
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    /// Whether the program comes to sleep for a whole second without waking once.
    bool ComesToRest()
    {
        for (int second = 0; second < 90; ++second) {
            const qint64 before = Sleeps();
            if (process.waitForFinished(1000))
                return false;
            if (before >= 0 && Sleeps() == before)
                return true;
        }
        return false;
    }

    QString program = QCoreApplication::applicationDirPath() + "/scuola";
    QTemporaryDir folder;
    QProcess process;
};

} // namespace

TEST_F(Program, AnswersOrRefusesItsCommandLine)
{
    const QString existing = folder.filePath("existing.fdb");
    QFile file(existing);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("precious");
    file.close();

    struct Case
    {
        QStringList arguments;
        int exitCode;
        QString says;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--database"},
        {{"--version"}, 0, "Scuola 1."},
        {{"--password", "x"}, 2, "Opzione sconosciuta"},
        {{"--create", "empty"}, 2, "--database"},
        {{"--create", "full", "--database", existing}, 2, "«full»"},
        {{"--database", folder.filePath("missing.fdb")}, 1, "non esiste"},
        {{"--database", "127.0.0.1/1:school.fdb"}, 1, "non è raggiungibile"},
        {{"--create", "empty", "--database", existing}, 1, "esiste già"},
    };
    for (const Case &each : cases) {
        Start(each.arguments, each.exitCode == 1);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), each.exitCode) << each.arguments.join(' ');
        EXPECT_THAT(QString(process.readAll()), HasText(each.says));
    }
    EXPECT_EQ(file.size(), 8);
}

TEST_F(Program, CreatesTheExampleSchoolTheFirstTimeAndThenUsesNoProcessorTime)
{
    const QString path = folder.filePath("scuola/scuola.fdb");
    Start({});
    while (!QFile::exists(path))
        ASSERT_FALSE(process.waitForFinished(100)) << process.readAll().toStdString();
    EXPECT_TRUE(ComesToRest());
    process.terminate();
    ASSERT_TRUE(process.waitForFinished());

    TZySQLConnection connection({path});
    EXPECT_GT(SelectValue(connection, "SELECT COUNT(*) FROM TAna_Anagrafiche").toInt(), 300);
}

TEST_F(Program, RunsWhereverItsInstallationIsMovedAndKeepsItsSettingsWhenInstalledAgain)
{
    const QString build = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    const auto install = [&](const QString &prefix) {
        return QProcess::execute("cmake", {"--install", build, "--prefix", prefix});
    };
    const QString tree = folder.filePath("moved here");
    ASSERT_EQ(install(folder.filePath("installed")), 0);
    ASSERT_TRUE(QDir().rename(folder.filePath("installed"), tree));

    SetSettingsFolder(tree + "/etc");
    EXPECT_THAT(Content(tree + "/etc/scuola.conf"), HasText("ShowClsSesData="));
    EXPECT_EQ(Switches::Read(), Switches());
    QSettings(tree + "/etc/scuola.conf", QSettings::IniFormat).setValue("InsAutoCmpSca", "SI");
    ASSERT_EQ(install(tree), 0);
    EXPECT_TRUE(Switches::Read().singleScale);

    program = tree + "/bin/scuola";
    CopyDatabase(DatabaseKind::Empty, folder.filePath("school.fdb"));
    Start({"--database", folder.filePath("school.fdb")});
    ASSERT_TRUE(ComesToRest()) << process.readAll().toStdString();
    const QString mapped = Content(QString("/proc/%1/maps").arg(process.processId()));
    EXPECT_THAT(mapped, HasText(tree + "/lib/libzyuVAddOn60-1_14.so"));
    EXPECT_THAT(mapped, testing::Not(HasText(build + "/lib/")));
}
