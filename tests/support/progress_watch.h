#pragma once

#include "platform/controls/cursor.h"

#include <QObject>
#include <QStringList>

/// Notes what the progress dialogs say, for as long as it lives. It has them appear from the first item of a job and
/// repaint at every item, so that a small job shows each of its steps.
class ProgressWatch : public QObject
{
public:
    ProgressWatch();
    ~ProgressWatch() override;
    Q_DISABLE_COPY_MOVE(ProgressWatch)

    /// Each thing that a dialog showed, as its label, '|' and its counter: "Duplicazione Classi|2 di 3".
    QStringList seen;

    /// The number of progress dialogs that are still there, shown or not.
    static int Left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Progress::Timing usual = Progress::timing;
};
