#include "dbalign/engine/log.h"

#include "platform/db/errors.h"

#include <QDateTime>
#include <QFileInfo>

bool AlignmentLog::openLog(const AlignmentRequest &request)
{
    if (!QFileInfo(request.logFolder).isDir())
        return false;
    file.setFileName(request.logFolder + QString("DSQL_%1_%2-%3_%4.LOG")
                                             .arg(request.Code(), request.found, request.requested,
                                                  QDateTime::currentDateTime().toString("yyyyMMddhhmm")));
    if (!file.open(QFile::WriteOnly))
        throw EZyException(file.fileName() + ": " + file.errorString());
    return true;
}

void AlignmentLog::SendMsgToLog(const QString &message)
{
    addLog(message);
    Flush();
}

void AlignmentLog::addLog(const QString &message)
{
    const QString oneLine = QString(message).remove('\r').replace('\n', ' ');
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate).replace('T', ' ');
    file.write((now + ":   " + oneLine + "\r\n").toUtf8());
    if (nextFlush.hasExpired())
        Flush();
}

void AlignmentLog::Flush()
{
    file.flush();
    nextFlush.setRemainingTime(std::chrono::milliseconds(250));
}
