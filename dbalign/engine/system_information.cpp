#include "dbalign/engine/system_information.h"

#include <QProcessEnvironment>
#include <QSysInfo>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString unknown = "unknown";

QString OrUnknown(const QString &answer)
{
    return answer.isEmpty() ? unknown : answer;
}

} // namespace

QString GrabComputerName()
{
    return OrUnknown(QSysInfo::machineHostName());
}

QString GrabUserName()
{
    const passwd *account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : unknown;
}

QString GrabOSVersionNumber()
{
    return OrUnknown(QSysInfo::kernelVersion().section('.', 0, 1));
}

QString GrabNumProcessors()
{
    return QString::number(QThread::idealThreadCount());
}

QString GrabOSType()
{
    return unknown;
}

QString GrabOSName()
{
    return unknown;
}

QString GrabProcessorType()
{
    return unknown;
}

void GrabEnvironmentStrings(QStringList &entries)
{
    entries = QProcessEnvironment::systemEnvironment().toStringList();
}
