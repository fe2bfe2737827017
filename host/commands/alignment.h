#pragma once

#include "host/options.h"
#include "platform/launch/module.h"

/// The library that aligns and recompiles a database.
inline const QString alignmentDeliverable = "JalVDb60-2_0";

/// Runs the alignment wizard from the database's own version, and answers whether it ends at the requested one.
bool AlignDatabase(LoadedModule &module, TZySQLConnection &connection, const AlignmentOptions &options);
/// The same with no window and nobody to ask. When it answers false, `reason` says why.
bool AlignUnattended(LoadedModule &module, TZySQLConnection &connection, const AlignmentOptions &options,
                     QString &reason);
