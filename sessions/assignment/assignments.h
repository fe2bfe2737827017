#pragma once

#include "platform/db/values.h"

class QObject;
class Write;
struct WriteOutcome;

// Writing the assignments: the subjects assessed for a class in a session, and the components of each.

struct Assignment
{
    int iClsSesId;
    int iMatId;
    int iCmpScaId;
};

/// Adds whichever of the subject and its component the class lacks, as one write of `owner`. New rows take the dStart
/// and dEnd of `validity`.
WriteOutcome InsClsSesMatCmp(QObject *owner, const Assignment &assignment, const TZyFieldValue &validity);

/// Takes assignments away as one write of `owner`, with the subjects that are left without a component. `path` holds
/// the class's iClsSesId; then, to narrow it down, a subject's iMatId; then a component's iCmpScaId.
/// When a mark or a taxonomy depends on any of them it raises, and deletes nothing.
WriteOutcome DelNodes(QObject *owner, const QList<int> &path);

/// Copies a class's assignments to its counterpart in another session, as the work of `write`. False when it has none
/// in that year.
bool CloneAssignments(Write &write, int iClsId, int fromSession, int toSession);
