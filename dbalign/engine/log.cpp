#include "dbalign/engine/log.h"

#include "platform/db/errors.h"

#include <QDateTime>
#include <QFileInfo>

#include <iostream>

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
    const QByteArray line = (now + ":   " + oneLine).toUtf8();
    file.write(line + "\r\n");
    if (echo)
        std::cout << line.constData() << '\n';
    if (nextFlush.hasExpired())
        Flush();
}

void AlignmentLog::Flush()
{
    file.flush();
    if (echo)
        std::cout.flush();
    nextFlush.setRemainingTime(std::chrono::milliseconds(250));
}
