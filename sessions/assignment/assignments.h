#pragma once

#include "platform/db/values.h"

// Writing the assignments: the subjects assessed for a class in a session, and the components of each.

struct Assignment
{
    int iClsSesId;
    int iMatId;
    int iCmpScaId;
};

/// Adds whichever of the subject and its component the class lacks, in one transaction. New rows take the dStart and
/// dEnd of `validity`.
void InsClsSesMatCmp(const Assignment &assignment, const TZyFieldValue &validity);

/// Takes assignments away in one transaction, with the subjects that are left without a component. `path` holds the
/// class's iClsSesId; then, to narrow it down, a subject's iMatId; then a component's iCmpScaId.
/// When a mark or a taxonomy depends on any of them it raises, and deletes nothing.
void DelNodes(const QList<int> &path);

/// Copies a class's assignments to its counterpart in another session. False when it has none in that year.
bool CloneAssignments(int iClsId, int fromSession, int toSession);
