#pragma once

#include <QObject>

#include <exception>
#include <functional>

// No exception may cross Qt's event loop or its signals. Every way in from Qt passes through one of these.

/// Runs `work`. An exception becomes a message, a silent abort nothing; either way the answer is false.
bool Guarded(const std::function<void()> &work);

/// The one place where an error reaches the clerk.
void ShowError(const std::exception_ptr &error);
/// For code that Qt calls while it paints or lays out, where no dialog may open: shows the error just after.
void ShowErrorLater(const std::exception_ptr &error);

/// `QObject::connect` through the guard. The handler takes none of the signal's arguments.
template <class Sender, class Signal, class Handler>
void Connect(const Sender *sender, Signal signal, const QObject *owner, Handler handler)
{
    QObject::connect(sender, signal, owner, [handler = std::move(handler)] { Guarded(handler); });
}
