#pragma once

#include "dbalign/chain/delta_files.h"

/// What the host asks of one alignment. The folders end with their separator.
struct AlignmentRequest
{
    QString description; ///< of the connection
    QString found;
    QString requested;
    QString givenCode;
    QString deltaFolder;
    QString logFolder;

    QString Code() const { return givenCode.isEmpty() ? mainDatabaseCode : givenCode; }
    QString WorkingFolder() const { return deltaFolder + "Temp/"; }
};
