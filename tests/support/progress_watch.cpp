#include "tests/support/progress_watch.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>

using namespace std::chrono_literals;

ProgressWatch::ProgressWatch()
{
    Progress::timing = {.delay = 0ms, .repaint = 0ms};
    qApp->installEventFilter(this);
}

ProgressWatch::~ProgressWatch()
{
    Progress::timing = usual;
}

int ProgressWatch::Left()
{
    return static_cast<int>(std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget *each) {
        return qobject_cast<const QProgressDialog *>(each) != nullptr;
    }));
}

bool ProgressWatch::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = event->type() == QEvent::Paint ? qobject_cast<QProgressBar *>(watched) : nullptr;
    if (auto *dialog = bar ? qobject_cast<QProgressDialog *>(bar->window()) : nullptr) {
        const QString shown = dialog->labelText() + '|' + bar->text();
        if (seen.isEmpty() || seen.last() != shown)
            seen << shown;
    }
    return false;
}
