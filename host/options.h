#pragma once

#include "database/creation.h"

#include <QStringList>

#include <optional>

/// The version that an alignment must reach, and its two folders.
struct AlignmentOptions
{
    QString version;
    QString deltas;
    QString logs;
    bool withoutBackup = false; ///< go on although the system log tells of no recent backup
};

/// What the command line asks for.
struct Options
{
    bool help = false;
    bool version = false;
    QString database; ///< empty for the user's own
    QString user;
    std::optional<DatabaseKind> create;
    std::optional<AlignmentOptions> align;
};

/// Raises when the arguments make no sense. The first is the program's name.
Options ParseOptions(const QStringList &arguments);
QString UsageText();
