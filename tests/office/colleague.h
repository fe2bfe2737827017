#pragma once

#include "tests/office/desk.h"

#include <QProcess>
#include <QTemporaryDir>

/// Work that a colleague can be given. Define it at namespace scope, so that her process knows it too.
class Job
{
public:
    using Work = void(Desk &desk, const QStringList &arguments);

    Job(const char *name, Work *work) noexcept;

    const char *const name;
};

/// In a job: sends a line to the test.
void Report(const QString &line);
/// In a job: reports "ready", and waits for the test's `GoOn`.
void WaitForTheOthers();

/// Another clerk at a desk of her own: this test program again, in a process that does one job instead of the tests.
class Colleague
{
public:
    Colleague(const Job &job, const ConnectionSettings &login, const QStringList &arguments = {});
    ~Colleague() { Kill(); }
    Q_DISABLE_COPY_MOVE(Colleague)

    /// Waits for her next report. Raises when she ends without one.
    QString NextReport();
    void GoOn();
    /// Waits for the end of her job, which must have gone well. Answers the reports not yet read.
    QStringList Finish();
    /// Ends her process at one stroke, and answers the same.
    QStringList Kill();

private:
    void ReadOutput();
    [[noreturn]] void Fail(const QString &reason);

    /// Her temporary files, which she cannot remove once killed.
    const QTemporaryDir scratch;
    QProcess process;
    QStringList reports;
    QStringList otherOutput;
};
