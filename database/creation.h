#pragma once

#include "platform/db/connection.h"

enum class DatabaseKind {
    Empty,  ///< the reference rows and one institute with a site
    Example ///< the same, filled with an invented school that is dated from today
};

/// Creates a database from the scripts built into the program, and leaves it closed. It never overwrites one.
///
/// A file appears under its name only once it is complete. On a server, where nothing can be renamed, a creation that
/// fails is dropped, and one that is cut off is left without a version.
void CreateDatabase(const ConnectionSettings &settings, DatabaseKind kind);
