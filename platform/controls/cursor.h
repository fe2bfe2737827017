#pragma once

#include <QCursor>
#include <QGuiApplication>

/// Shows a mouse cursor until the end of the scope, then the one before.
class ScopedCursor
{
public:
    [[nodiscard]] explicit ScopedCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(ScopedCursor)
};

/// The hourglass, for long work.
class WaitCursor : public ScopedCursor
{
public:
    [[nodiscard]] WaitCursor() : ScopedCursor(Qt::WaitCursor) {}
};
