#pragma once

#include "platform/db/connection.h"

/// The keys of `TSex_Sesso`.
enum Sex { male = 1, female = 2, sexNotStated = 3 };

/// The row of `TStcSex` that words a civil status for this sex: a woman who is CONIUGATO becomes CONIUGATA. Either
/// key is 0 when none was chosen.
int CivilStatusForSex(TZySQLConnection &connection, int iStcSexId, int iSexId);
