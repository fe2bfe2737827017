#pragma once

#include "platform/data/context.h"

// The registry's switches, which the host puts among the context values as "SI" or "NO".

inline const QString PQRE_ONLYALPHA_NAMES = "PQRE_ONLYALPHA_NAMES"; ///< names hold letters and apostrophes only
inline const QString PQRE_LOWCASE_NAMES = "PQRE_LOWCASE_NAMES";     ///< names are not turned into capitals

inline bool IsSwitchOn(const QString &name)
{
    return SameName(xgvmGlobalVar.GetValues(name).toString(), u"SI");
}
