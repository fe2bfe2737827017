#pragma once

#include "platform/forms/lookup_edit.h"

// The lookups that several windows have.

LookupSettings DisciplineAreaLookup();
/// The school's own tracks, without the predefined ones.
LookupSettings TrackLookup();
