#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

// Small aids for putting windows together.

/// `new T(args...)` under its member name, by which tests and accessibility tools find it.
template <class T, class... Args>
T *Named(const QString &name, Args &&...args)
{
    auto *object = new T(std::forward<Args>(args)...);
    object->setObjectName(name);
    return object;
}

/// The object itself or its nearest ancestor that is a T; null when none is.
template <class T>
T *Enclosing(QObject *object)
{
    while (object && !dynamic_cast<T *>(object))
        object = object->parent();
    return dynamic_cast<T *>(object);
}

/// Every T below the object, depth first.
template <class T>
std::vector<T *> Descendants(const QObject *object)
{
    std::vector<T *> found;
    for (QObject *child : object->findChildren<QObject *>()) {
        if (auto *typed = dynamic_cast<T *>(child))
            found.push_back(typed);
    }
    return found;
}

/// The label of a control: its accelerator focuses the control, and it shows and hides with it.
QLabel *LabelFor(QWidget *control, const QString &caption);

/// Adds a label and its control to a row.
QLabel *AddLabelled(QBoxLayout *row, const QString &caption, QWidget *control);

/// The widgets side by side or one above the other, sharing the room in these proportions.
QSplitter *Split(Qt::Orientation orientation, std::initializer_list<std::pair<QWidget *, int>> parts);

/// Whether the widget is enabled and would be seen in its window.
bool CanFocus(const QWidget *widget);
/// Gives the focus to a widget that can take it, and answers whether it could.
bool TryFocus(QWidget *widget);
/// Turns to the pages that hold the widget, and gives it the focus.
void Reveal(QWidget *widget);

void SetTextColor(QWidget *widget, const QColor &color);
void SetBold(QWidget *widget);
