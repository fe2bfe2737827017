#include "sessions/assignment/selection_list.h"

#include "platform/controls/appearance.h"
#include "platform/forms/wizard.h"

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

    AddSelectionActions(*this,
                        {{{"a" + stem + "AllSel", "Seleziona tutto", "Seleziona tutte le " + items},
                          {"a" + stem + "DelSel", "Annulla selezione", "Annulla la selezione delle " + items},
                          {"a" + stem + "InvSel", "Inverti selezione", "Inverte la selezione delle " + items}}},
                        {[this] { selectAll(); }, [this] { clearSelection(); }, [this] { InvertSelection(); }});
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

void SelectionList::SetStartingWidth(int column, int width)
{
    header()->setStretchLastSection(false);
    for (int each = 0; each < columnCount(); ++each)
        header()->setSectionResizeMode(each, each == column ? QHeaderView::Interactive : QHeaderView::Stretch);
    header()->resizeSection(column, Scaled(width));
}

void SelectionList::InvertSelection()
{
    const QItemSelection all(model()->index(0, 0), model()->index(topLevelItemCount() - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}
