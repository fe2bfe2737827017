#pragma once

#include <QString>

// Whole files, in and out. A failure raises with the file system's own reason.

QByteArray ReadFile(const QString &path);

/// The file holds either all of `content` or what it held before.
void ReplaceFile(const QString &path, const QByteArray &content);

/// The same for a file that only its owner may read. Its folder is created when it is missing.
void ReplacePrivateFile(const QString &path, const QByteArray &content);
