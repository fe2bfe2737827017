#pragma once

#include "tests/office/desk.h"

/// Types a new subject whose title and profession follow from the number, so that they differ from its neighbours'.
/// Answers the row that `enrolledSql` must give once it is saved.
QString TypeSubject(Desk &desk, const QString &category, int number);

/// The subjects that `TypeSubject` made, with all that is saved with them. A companion row that is missing leaves a
/// gap in its subject's row, and one too many gives the subject a second row.
extern const char *const enrolledSql;
