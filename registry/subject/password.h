#pragma once

#include "platform/data/context.h"

/// A subject's own password, which other programs read.
inline const QString passwordField = "sAnaPwPert";

inline bool MaySeePasswords()
{
    constexpr int passwordRight = 960;
    return qqoZyGlobConn && qqoZyGlobConn->Connected() && qqoZyGlobConn->AccessProfile(passwordRight);
}
