#pragma once

#include <QByteArray>

// A reversible scrambling that keeps a stored password from a casual glance; it is not protection from someone who
// can read the seed. The output is as long as the input and, like it, has no zero byte.

/// Raises when `plain` holds a zero byte.
QByteArray Encrypt(const QByteArray &plain, quint16 seed);
QByteArray Decrypt(const QByteArray &scrambled, quint16 seed);
