#pragma once

#include "platform/controls/lists.h"

/// Lists the context institute's sessions of a school year in their order, and selects the first.
void LoadSessioni(TZyComboBox &list, int iAnsId);

/// The classes of a session in their order: iClsSesId, sClsDesc and iClsId.
std::vector<Record> ClassesOfSession(int iAnsSesDwgId);
