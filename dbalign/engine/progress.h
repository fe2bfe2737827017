#pragma once

#include <QString>

/// How far an alignment has come, as the wizard shows it.
struct AlignmentProgress
{
    struct Counter
    {
        int current = 0;
        int total = 0;
    };

    /// Work that goes object by object: compiling, and the handling of files.
    struct Chore
    {
        QString label = "Compilazione";
        Counter objects;
    };

    Counter files;
    QString file; ///< the path of the current script
    Counter sections;
    Counter statements;
    Chore chore;
};
