#include "sessions/assignment/selection_list.h"

#include "platform/controls/action.h"
#include "platform/controls/lists.h"

#include <QHeaderView>

SelectionList::SelectionList(QWidget *parent, const QString &stem, const QString &items, const QStringList &titles,
                             const QIcon &image)
    : QTreeWidget(parent)
{
    setObjectName("lv" + stem);
    setRootIsDecorated(false);
    setSelectionMode(ExtendedSelection);
    setHeaderLabels(titles);
    headerItem()->setIcon(0, image);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    new TZyAction(this, "a" + stem + "AllSel",
                  {"Seleziona tutto", "Seleziona tutte le " + items, "SELECTALL", "Ctrl+A"}, [this] { selectAll(); });
    new TZyAction(this, "a" + stem + "DelSel",
                  {"Annulla selezione", "Annulla la selezione delle " + items, "DESELECTALL", "Ctrl+Shift+A"},
                  [this] { clearSelection(); });
    new TZyAction(this, "a" + stem + "InvSel",
                  {"Inverti selezione", "Inverte la selezione delle " + items, "INVERTISELECT", "Ctrl+I"},
                  [this] { InvertSelection(); });
}

void SelectionList::Fill(const std::vector<Record> &rows)
{
    clear();
    for (const Record &row : rows) {
        auto *item = new QTreeWidgetItem(this);
        item->setData(0, Qt::UserRole, row[0]);
        for (int column = 0; column < columnCount(); ++column)
            item->setText(column, DisplayText(row[column + 1]));
    }
    setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> SelectionList::SelectedIds() const
{
    QList<int> ids;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            ids << NodeId(*topLevelItem(row));
    }
    return ids;
}

void SelectionList::InvertSelection()
{
    const QItemSelection all(model()->index(0, 0), model()->index(topLevelItemCount() - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}
