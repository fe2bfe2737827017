#include "platform/controls/lists.h"

#include "platform/controls/guard.h"

#include <QEvent>

#include <map>

TZyComboBox::TZyComboBox(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    Connect(this, &QComboBox::activated, this, [this] { Chosen(); });
}

std::optional<int> TZyComboBox::SelectedId() const
{
    return currentIndex() < 0 ? std::nullopt : std::optional(currentData().toInt());
}

bool TZyComboBox::SelectId(int id)
{
    setCurrentIndex(findData(id));
    return currentIndex() >= 0;
}

void TZyComboBox::AssignItems(const QComboBox &other)
{
    clear();
    for (int index = 0; index < other.count(); ++index)
        addItem(other.itemText(index), other.itemData(index));
    setCurrentIndex(-1);
}

void TZyComboBox::showPopup()
{
    indexBeforeChoice = currentIndex();
    QComboBox::showPopup();
}

bool TZyComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)
        indexBeforeChoice = currentIndex();
    return QComboBox::event(event);
}

void TZyComboBox::Chosen()
{
    const int chosen = currentIndex();
    if (chosen == indexBeforeChoice)
        return;
    if (BeforeChange.HasHandlers()) {
        // Work that is saved now still belongs to the former choice.
        setCurrentIndex(indexBeforeChoice);
        BeforeChange();
        setCurrentIndex(chosen);
    }
    OnChange();
}

void LoadEnumValues(TZySQLConnection &connection, QComboBox &list, const QString &sql, const TZyFieldValue &params)
{
    list.clear();
    for (const Record &row : SelectRows(connection, sql, params))
        list.addItem(DisplayText(row[1]), row[0].toInt());
    list.setCurrentIndex(-1);
}

TZyCheckList::TZyCheckList(QWidget *parent, const QString &name) : QListWidget(parent)
{
    setObjectName(name);
    Connect(this, &QListWidget::itemChanged, this, [this] { OnClickCheck(); });
}

void TZyCheckList::Add(const Item &item, bool checked)
{
    auto *row = new QListWidgetItem(item.text);
    row->setData(Qt::UserRole, item.id);
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    addItem(row);
}

std::vector<TZyCheckList::Item> TZyCheckList::CheckedItems() const
{
    std::vector<Item> items;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            items.push_back({item(row)->data(Qt::UserRole).toInt(), item(row)->text()});
    }
    return items;
}

void TZyCheckList::CheckAll()
{
    SetChecks([](bool) { return true; });
}

void TZyCheckList::UncheckAll()
{
    SetChecks([](bool) { return false; });
}

void TZyCheckList::InvertChecks()
{
    SetChecks(std::logical_not());
}

void TZyCheckList::SetChecks(const std::function<bool(bool)> &rule)
{
    {
        const QSignalBlocker oneEventForAll(this);
        for (int row = 0; row < count(); ++row)
            item(row)->setCheckState(rule(item(row)->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
    OnClickCheck();
}

void BuildTree(QTreeWidget &tree, const std::vector<Record> &rows, const QList<QIcon> &levelImages)
{
    QSet<QList<int>> expanded;
    for (QTreeWidgetItemIterator node(&tree, QTreeWidgetItemIterator::HasChildren); *node; ++node) {
        if ((*node)->isExpanded())
            expanded << NodePath(**node);
    }

    tree.clear();
    std::map<std::pair<QTreeWidgetItem *, int>, QTreeWidgetItem *> nodes;
    for (const Record &row : rows) {
        QTreeWidgetItem *parent = tree.invisibleRootItem();
        for (int level = 0; level < levelImages.size() && !row[2 * level].isNull(); ++level) {
            const int id = ToInteger(row[2 * level]);
            QTreeWidgetItem *&node = nodes[{parent, id}];
            if (!node) {
                node = new QTreeWidgetItem({DisplayText(row[2 * level + 1])});
                node->setData(0, Qt::UserRole, id);
                node->setIcon(0, levelImages[level]);
                parent->addChild(node);
            }
            parent = node;
        }
    }

    for (QTreeWidgetItemIterator node(&tree, QTreeWidgetItemIterator::HasChildren); *node; ++node) {
        if (expanded.contains(NodePath(**node)))
            (*node)->setExpanded(true);
    }
}

int NodeId(const QTreeWidgetItem &node)
{
    return node.data(0, Qt::UserRole).toInt();
}

QList<int> NodePath(const QTreeWidgetItem &node)
{
    return (node.parent() ? NodePath(*node.parent()) : QList<int>()) << NodeId(node);
}
