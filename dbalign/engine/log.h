#pragma once

#include "dbalign/engine/request.h"

#include <QDeadlineTimer>
#include <QFile>

/// The log file of one alignment.
class AlignmentLog
{
public:
    /// False when the log folder does not exist; raises when the file cannot be created there.
    bool openLog(const AlignmentRequest &request);
    void closeLog() { file.close(); }
    /// For a run that nobody watches but a terminal, or whatever started it.
    void AlsoToStandardOutput() { echo = true; }

    /// These two write through at once, so that the log survives the program.
    void SendMsgToLog(const QString &message);
    void SendErrToLog(const QString &message) { SendMsgToLog("ERROR: " + message); }
    /// For the lines that come by the thousand, which wait for each other a little: a file that grows between two
    /// commits makes the file system slow down the second.
    void addLog(const QString &message);

private:
    void Flush();

    QFile file;
    bool echo = false;
    QDeadlineTimer nextFlush;
};
