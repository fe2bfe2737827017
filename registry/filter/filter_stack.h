#pragma once

#include "registry/filter/filter_types.h"

/// One entry of a window's stack of filters.
struct TAnaFilterStruct
{
    TAnaFilter Filtro;
    int StoredPK = -1;   ///< the subject that was current when the next filter was pushed
    int StackIndex = -1; ///< from 0, at the bottom

    QString GetMainQuery() const;
};
