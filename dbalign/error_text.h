#pragma once

#include "platform/db/errors.h"

/// What a log or a note says of an error. Support reads those, and needs the server's own words more than the clerk's
/// sentence.
inline QString ErrorText(const std::exception &error)
{
    const auto *refusal = dynamic_cast<const EZyDatabaseError *>(&error);
    return refusal && !refusal->Detail().isEmpty() ? refusal->Detail() : QString::fromUtf8(error.what());
}
