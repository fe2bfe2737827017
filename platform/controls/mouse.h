#pragma once

#include <QWidget>

#include <functional>

// Clicks on widgets that have no signal for them. The handlers are guarded, and the widget does not get the click.

/// A press of this button with exactly these keys held, on the widget or on a child that has no use for it.
void OnClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers keys, std::function<void()> handler);
void OnDoubleClick(QWidget *widget, std::function<void()> handler);
