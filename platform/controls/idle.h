#pragma once

#include <QObject>

#include <functional>

/// Runs `work` each time the event loop is about to sleep, for as long as `owner` lives. The work must change nothing
/// when there is nothing to change, or the loop never gets to sleep.
void OnIdle(QObject *owner, std::function<void()> work);

/// Does the idle work now.
void RunIdleWork();
