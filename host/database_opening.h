#pragma once

#include "host/options.h"

#include <memory>

/// Opens the database that the options name, having created it if they say so. It may ask for a password.
std::unique_ptr<TZySQLConnection> OpenDatabase(const Options &options);
