#include "platform/forms/detail_page.h"

#include "platform/controls/widgets.h"

#include <QEvent>
#include <QRegularExpression>

FieldPanel::FieldPanel(QWidget *parent) : QWidget(parent), grid(new QGridLayout), outer(new QVBoxLayout(this))
{
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    auto *keepLeft = new QHBoxLayout;
    keepLeft->addLayout(grid);
    keepLeft->addStretch(1);
    outer->addLayout(keepLeft);
    outer->addStretch();
}

/// The layout has seen these events before the panel does, so the columns have their new widths.
bool FieldPanel::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        for (FieldPanel *group : alignedGroups) {
            for (int index = 0; index < std::min(grid->columnCount(), group->grid->columnCount()); ++index) {
                const int width = grid->cellRect(0, index).width();
                if (group->grid->columnMinimumWidth(index) != width)
                    group->grid->setColumnMinimumWidth(index, width);
            }
        }
    }
    return QWidget::event(event);
}

void FieldPanel::Place(const QString &label, QWidget *control)
{
    const Placement placement = cell ? std::exchange(next, Placement::NewRow) : Placement::NewRow;
    control->setParent(this);
    QLabel *caption = label.isEmpty() ? nullptr : LabelFor(control, label);
    if (caption) {
        static const QRegularExpression prefix("^[a-z]*");
        caption->setObjectName("la" + control->objectName().remove(prefix));
    }

    if (placement == Placement::SameCell) {
        if (caption)
            cell->insertWidget(cell->count() - 1, caption);
    } else {
        column = placement == Placement::NextColumn ? column + 2 : 0;
        row += placement == Placement::NewRow ? 1 : 0;
        cell = new QHBoxLayout;
        cell->setSpacing(grid->horizontalSpacing());
        cell->addStretch();
        grid->addLayout(cell, row, column + 1);
        if (caption)
            grid->addWidget(caption, row, column, Qt::AlignRight);
    }
    cell->insertWidget(cell->count() - 1, control, 1);
}

void FieldPanel::PlaceWide(QWidget *widget)
{
    const bool grows = widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
    outer->insertWidget(outer->count() - 1, widget, grows ? 1 : 0);
}

template <class Edit>
Edit *PageBuilder::AddBound(const QString &label, Edit *edit, const QString &field)
{
    Add(label, edit)->Bind(source, field);
    return edit;
}

PageBuilder &PageBuilder::Beside()
{
    panel->next = FieldPanel::Placement::NextColumn;
    return *this;
}

PageBuilder &PageBuilder::Attached()
{
    panel->next = FieldPanel::Placement::SameCell;
    return *this;
}

TZyDBEdit *PageBuilder::Text(const QString &name, const QString &label, const QString &field)
{
    return AddBound(label, new TZyDBEdit(panel, name), field);
}

TZyDBNumericEdit *PageBuilder::Number(const QString &name, const QString &label, const QString &field)
{
    return AddBound(label, new TZyDBNumericEdit(panel, name), field);
}

TZyDBDateEdit *PageBuilder::Date(const QString &name, const QString &label, const QString &field)
{
    return AddBound(label, new TZyDBDateEdit(panel, name), field);
}

TZyDBFreeLookupEdit *PageBuilder::FreeLookup(const QString &name, const QString &label, const QString &field)
{
    return AddBound(label, new TZyDBFreeLookupEdit(panel, name), field);
}

TZyDBCheckBox *PageBuilder::Check(const QString &name, const QString &caption, const QString &field)
{
    return AddBound({}, new TZyDBCheckBox(panel, name, caption), field);
}

PageBuilder PageBuilder::Group(const QString &name)
{
    FieldPanel *group = AddWide(Named<FieldPanel>(name, panel));
    group->outer->setContentsMargins(0, 0, 0, 0);
    delete group->outer->takeAt(1); // no spring: the group is as high as its rows
    group->outer->addSpacing(0);
    return {group, source};
}

PageBuilder PageBuilder::AlignedGroup(const QString &name)
{
    PageBuilder group = Group(name);
    panel->alignedGroups.push_back(group.panel);
    panel->outer->setSpacing(panel->grid->verticalSpacing());
    return group;
}

QLabel *LabelOf(const QWidget *control)
{
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}
