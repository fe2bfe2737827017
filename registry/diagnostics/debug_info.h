#pragma once

#include "platform/forms/form.h"

/// Shows a text for whoever assists the clerk.
class TfmDbgInfo : public TfmZyVuota
{
public:
    TfmDbgInfo(QWidget *parent, const QString &title, const QStringList &lines);
};

void ShowDebugInfo(QWidget *parent, const QString &title, const QStringList &lines);

/// Runs `show` when the widget is clicked with Ctrl, Alt and Shift held, which no clerk does by chance.
void OnDiagnosticClick(QWidget *widget, std::function<void()> show, Qt::MouseButton button = Qt::RightButton);
