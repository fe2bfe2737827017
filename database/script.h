#pragma once

#include "platform/db/connection.h"

// The scripts of this folder are built into the program. A name is a path from here, without its extension.

/// Runs a script as isql would, with `SET TERM` and `COMMIT`, and commits at its end.
void RunScript(TZySQLConnection &connection, const QString &name);

/// Runs a script once for each row of the .tsv file of the same name. Its parameters are the file's columns, NULL
/// where they are empty, and `row_number`.
void RunScriptForEachRow(TZySQLConnection &connection, const QString &name);
