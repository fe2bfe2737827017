#pragma once

#include <QVariant>

/// The text in capitals and without accents: the form in which a clerk's search and sort compare texts.
QString SearchKey(const QString &text);

/// Negative, zero or positive. Numbers and dates compare as such, also against a text that spells one; texts compare
/// exactly; NULL equals NULL and comes before everything else.
int CompareValues(const QVariant &left, const QVariant &right);
