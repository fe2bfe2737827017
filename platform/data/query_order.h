#pragma once

#include "platform/data/row_cache.h"

/// The order that the SELECT's own ORDER BY gives its rows, followed as the engine follows it in our database: a text
/// by the numbers of its characters, with blanks at its end counting for nothing; NULL before every value. An empty
/// order when the SELECT has none, and nothing when a term is not a field of the result.
std::optional<RowOrder> QueryOrder(const QString &select, const FieldList &fields);
