#pragma once

#include "host/options.h"

/// Whether the program has a screen to show its windows on, and so its failures to start.
bool HasScreen();

/// Everything after the command line: opens the database and works. A failure to start goes to stderr and, on a screen,
/// into a message box; the exit code tells of it.
int StartProgram(const Options &options, bool onScreen);

/// The whole of `scuola`, from its command line to its exit code.
int RunProgram(int &argc, char *argv[]);
