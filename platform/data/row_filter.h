#pragma once

#include "platform/db/record.h"

#include <functional>

/// Tells whether a row, given by its values, passes.
using RowFilter = std::function<bool(const QVariantList &)>;

/// Compiles an in-memory filter over rows of these fields; raises when the text is not one. The language is SQL's:
///
///     condition:  NOT, AND, OR and brackets over tests
///     test:       a = b, <>, <, <=, >, >=;  a IS [NOT] NULL;  a LIKE b [ESCAPE 'c']
///     operand:    field, 'text', number, NULL, UPPER(operand)
///
/// except that NULL equals NULL, so that "dEnd = null" finds the open rows. Outside text enters through `QuotedStr`.
RowFilter CompileFilter(const QString &text, const FieldList &fields);
