#pragma once

#include <QStringList>

#include <functional>

/// Adds the statements of the lines to `statements`, without their terminators and with CR LF between their lines.
///
/// A statement ends with the first line whose code ends with the terminator, which `SET TERM` changes. Comments before
/// a statement and blank lines outside literals are dropped. The answer is false when a block comment is never closed.
/// `onLine` is called as the work goes on, for a caller that has a window to keep alive.
bool ParseSQL(const QStringList &lines, QStringList &statements, const QString &terminator,
              const std::function<void()> &onLine = {});
