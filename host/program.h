#pragma once

/// The whole of `scuola`, from its command line to its exit code.
int RunProgram(int &argc, char *argv[]);
