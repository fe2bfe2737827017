#include "platform/controls/widgets.h"

#include <QEvent>
#include <QTabWidget>

namespace {

class ControlLabel : public QLabel
{
public:
    ControlLabel(QWidget *control, const QString &caption) : QLabel(caption, control->parentWidget())
    {
        setTextFormat(Qt::PlainText);
        setBuddy(control);
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent)
            hide();
        else if (event->type() == QEvent::ShowToParent && parentWidget())
            show();
        return false;
    }
};

} // namespace

QLabel *LabelFor(QWidget *control, const QString &caption)
{
    return new ControlLabel(control, caption);
}

QLabel *AddLabelled(QBoxLayout *row, const QString &caption, QWidget *control)
{
    QLabel *label = LabelFor(control, caption);
    row->addWidget(label);
    row->addWidget(control);
    return label;
}

QSplitter *Split(Qt::Orientation orientation, std::initializer_list<std::pair<QWidget *, int>> parts)
{
    constexpr int largerThanAnyScreen = 10000; // the splitter shrinks the sizes in proportion
    auto *splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    QList<int> sizes;
    for (const auto &[widget, share] : parts) {
        splitter->addWidget(widget);
        sizes << share * largerThanAnyScreen;
    }
    splitter->setSizes(sizes);
    return splitter;
}

bool CanFocus(const QWidget *widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

bool TryFocus(QWidget *widget)
{
    const bool can = CanFocus(widget);
    if (can)
        widget->setFocus();
    return can;
}

void Reveal(QWidget *widget)
{
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        if (auto *pages = Enclosing<QTabWidget>(page->parent()); pages && pages->indexOf(page) >= 0)
            pages->setCurrentWidget(page);
    }
    widget->setFocus();
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void SetBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}
