#pragma once

#include "tests/support/clerk.h"

/// In the registry's filter wizard, which must be open: the whole category, with no condition, admitting new
/// subjects; then "Applica".
void ChooseWholeCategory(Clerk &clerk, const QString &category);
