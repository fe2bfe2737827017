#pragma once

#include "platform/db/connection.h"

/// Before the clerk works: tells her when the database is half-way through an alignment, whose data may be
/// incomplete, and lets her go on or close, which raises a silent abort. Without a screen it says so on stderr and goes
/// on. An on-line database says nothing.
void RequireEndedAlignment(TZySQLConnection &connection, bool onScreen);

/// Before an alignment that nobody attends: raises, in the same words, when the last one stopped after its first
/// script had begun, since a second run would start that script again from its first statement. One that stopped
/// before, and left the database off-line, touched no data and may simply be repeated.
void RefuseHalfAlignedDatabase(TZySQLConnection &connection);
