#pragma once

#include "platform/db/connection.h"

/// Before the clerk works: tells her when the database is half-way through an alignment, whose data may be
/// incomplete, and lets her go on or close, which raises a silent abort. Without a screen it says so on stderr and goes
/// on. An on-line database says nothing.
void RequireEndedAlignment(TZySQLConnection &connection, bool onScreen);
