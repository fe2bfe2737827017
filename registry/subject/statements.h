#pragma once

#include "registry/data/registry_data.h"

// The SQL of a subject and of its companions. The rules rely on the order of the statements.

/// These two also write a new parent, and give a subject one more category.
extern const char *const insertSubjectSql;
extern const char *const insertCategorySql;

/// Without a SELECT, which comes with each filter.
extern const CollectionSql subjectSql;
extern const CollectionSql professionSql;
extern const CollectionSql studyTitleSql;
