#pragma once

#include "dbalign/engine/request.h"

#include <QFile>

/// The log file of one alignment. Each line reaches the file at once, so the log survives the program.
class AlignmentLog
{
public:
    /// False when the log folder does not exist; raises when the file cannot be created there.
    bool openLog(const AlignmentRequest &request);

    void SendMsgToLog(const QString &message);
    void SendErrToLog(const QString &message) { SendMsgToLog("ERROR: " + message); }

private:
    QFile file;
};
