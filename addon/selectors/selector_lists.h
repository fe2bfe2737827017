#pragma once

#include "platform/controls/lists.h"

/// Lists the school years that lie wholly within the life of the context institute, and selects the context year.
void FillSchoolYears(TZyComboBox &list);

/// Lists the institutes, aggregates aside, and selects the context institute.
void FillInstitutes(TZyComboBox &list);
