#pragma once

#include "platform/data/context.h"

/// What the clerk reads for a context value: the institute's short description or the year's number. NULL when the
/// value is not set or its row is gone.
QVariant GetZyuParamValue(const QString &name);

/// The entry that stands for the whole group of an institute. Staff and signatories belong to it, never to the
/// institute itself. Raises when there is none.
int AggregateiDwgId(int iDwgId);

/// The aggregate of the institute that the clerk works in.
inline int CurrentAggregateiDwgId()
{
    return AggregateiDwgId(xgvmGlobalVar.AsInteger(ZYUP_DwgId));
}
