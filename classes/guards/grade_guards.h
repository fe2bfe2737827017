#pragma once

// What has been graded may no longer be taken away. Each guard answers whether the operation may go ahead, and has
// told the clerk why when it may not.

bool MayDeleteSubject(int iMatId);

// These count the marks of every class that follows the plan, in any year.
bool MayDeletePlan(int iPstId);
bool MayDeletePlanSubject(int iPstId, int iMatId);
bool MayChangePlanSubject(int iPstId, int iMatId);

// These count only the marks of that class, in the sessions of its own year.
/// Pupils who are enrolled on the plan refuse it too.
bool MayDeleteClassPlan(int iClsId, int iPstId);
bool MayChangeClassPlan(int iClsId, int iPstId);
