#include "tests/office/colleague.h"

#include "tests/office/tools.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

namespace {

const auto jobVariable = "SCUOLA_JOB";
const auto databaseVariable = "SCUOLA_JOB_DATABASE";
const auto reportMark = "report: ";

/// A job runs as the only test of its process, so that the clerk's failures count there as they do anywhere.
class JobTest : public testing::Test
{
public:
    explicit JobTest(Job::Work *work) : work(work) {}

private:
    void TestBody() override
    {
        Desk desk({qEnvironmentVariable(databaseVariable), qEnvironmentVariable("ISC_USER"),
                   qEnvironmentVariable("ISC_PASSWORD")});
        work(desk, QCoreApplication::arguments().mid(1));
    }

    Job::Work *const work;
};

void Register(const char *name, Job::Work *work)
{
    testing::RegisterTest("Job", name, nullptr, nullptr, __FILE__, __LINE__, [work] { return new JobTest(work); });
}

} // namespace

Job::Job(const char *name, Work *work) noexcept : name(name)
{
    if (qgetenv(jobVariable) == name)
        Register(name, work);
}

void Report(const QString &line)
{
    std::cout << reportMark << line.toStdString() << '\n' << std::flush;
}

void WaitForTheOthers()
{
    Report("ready");
    std::cin.get();
}

Colleague::Colleague(const Job &job, const ConnectionSettings &login, const QStringList &arguments)
{
    QProcessEnvironment environment = EnvironmentOf(login);
    environment.insert(jobVariable, job.name);
    environment.insert(databaseVariable, login.database);
    environment.insert("TMPDIR", scratch.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{"--gtest_filter=Job.*", "--gtest_break_on_failure"} + arguments);
}

QString Colleague::NextReport()
{
    const QDeadlineTimer deadline(patienceMilliseconds);
    for (ReadOutput(); reports.isEmpty(); ReadOutput()) {
        if (!process.waitForReadyRead(static_cast<int>(deadline.remainingTime())) && !process.canReadLine())
            Fail("did not report");
    }
    return reports.takeFirst();
}

void Colleague::GoOn()
{
    process.write("\n");
    process.waitForBytesWritten();
}

QStringList Colleague::Finish()
{
    process.waitForFinished(patienceMilliseconds);
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        Fail("did not finish her job");
    return Kill();
}

QStringList Colleague::Kill()
{
    process.kill();
    process.waitForFinished(patienceMilliseconds);
    ReadOutput();
    return std::exchange(reports, {});
}

void Colleague::ReadOutput()
{
    while (process.canReadLine()) {
        const QString line = QString::fromUtf8(process.readLine().chopped(1));
        if (line.startsWith(reportMark))
            reports << line.sliced(qstrlen(reportMark));
        else
            otherOutput << line;
    }
}

void Colleague::Fail(const QString &reason)
{
    Kill();
    throw std::runtime_error(QString("the colleague %1:\n%2").arg(reason, otherOutput.join('\n')).toStdString());
}
