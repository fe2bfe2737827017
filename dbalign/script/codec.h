#pragma once

#include <QIODevice>

// The value of a script's parameter travels as a zlib stream in base64.

/// In lines of 76 characters.
QString CompressAndEncode(const QByteArray &bytes);
/// The whole of an open stream, from its start.
QString CompressAndEncode(QIODevice &stream);

/// Raises unless the text, blanks aside, is exactly one sound stream.
QByteArray DecodeAndUnCompress(const QString &text);
