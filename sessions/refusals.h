#pragma once

#include "platform/forms/lookup_edit.h"

/// Has a lookup refuse a new choice, with this sentence, when the query finds anything. The query's parameters are
/// fields of the row in edit. The choice that the row was loaded with is never refused.
void RefuseChoiceWhen(TZyDBLookupEdit &lookup, const TZyDataSet &row, const QString &sql, const QString &refusal);

/// The condition that the row `assigned` of TClsMatCmp has a mark or a taxonomy.
inline const QString assignedHasMarks = R"(
    (EXISTS (SELECT 1 FROM TVot_Voti WHERE iClsMatCmpId = assigned.iClsMatCmpId)
     OR EXISTS (SELECT 1 FROM TTas_Tassonomie WHERE iClsMatCmpId = assigned.iClsMatCmpId)))";
