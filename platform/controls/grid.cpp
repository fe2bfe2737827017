#include "platform/controls/grid.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int searchPauseMilliseconds = 1500;

int NaturalWidth(const TField &field)
{
    switch (field.type) {
    case TField::Type::Text:
        return std::clamp(field.size * 7, 60, 300);
    case TField::Type::Date:
        return 70;
    default:
        return 50;
    }
}

/// Keeps a number clear of the text in the next column: an order number 1 beside a class 1 must not read 11.
class SpacedNumbers : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->displayAlignment.testFlag(Qt::AlignRight))
            option->text += QString(3, QChar::Nbsp);
    }
};

} // namespace

TZyDBGrid::TZyDBGrid(QWidget *parent, const QString &name, TZyDataSource &source)
    : QTableView(parent), source(source), rows(new GridModel(this, source, OnDrawColumnCell))
{
    setObjectName(name);
    setModel(rows);
    setItemDelegate(new SpacedNumbers(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    // QTableView would select the whole column, and so move to its first row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        Guarded([&] { TitleClicked(column); });
        horizontalHeader()->setSortIndicator(sortColumn, sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    Connect(this, &QTableView::doubleClicked, this, [this] { OnChoose(); });
    source.OnRowsReplaced.Add(this, &TZyDBGrid::FitColumns);
    source.OnDataChange.Add(this, &TZyDBGrid::FollowCurrentRow);
}

void TZyDBGrid::SetColumns(std::vector<GridColumn> columns)
{
    rows->SetColumns(std::move(columns));
    colsIndex.clear();
    for (int column = 0; const GridColumn &each : Columns()) {
        setColumnHidden(column, !each.visible);
        colsIndex.push_back({column++, each.field, each.visible});
    }
    const auto firstVisible = std::ranges::find(Columns(), true, &GridColumn::visible);
    currentColumn = static_cast<int>(firstVisible - Columns().begin());
    if (sortColumn >= 0)
        SetIndex(-1);
    columnsFitted = false;
    FitColumns();
    FollowCurrentRow();
}

void TZyDBGrid::FitToWidth(const QList<int> &keepingWidths)
{
    horizontalHeader()->setStretchLastSection(false);
    int widest = -1;
    for (int column = 0; column < rows->columnCount(); ++column) {
        if (!keepingWidths.contains(column) && (widest < 0 || columnWidth(column) > columnWidth(widest)))
            widest = column;
    }
    if (widest >= 0)
        horizontalHeader()->setSectionResizeMode(widest, QHeaderView::Stretch);
}

void TZyDBGrid::SetTitlesSort(bool on)
{
    titlesSort = on;
    horizontalHeader()->setSectionsClickable(on);
}

const TZyColsIndexItem *TZyDBGrid::FindColumn(int column) const
{
    const auto found = std::ranges::find(colsIndex, column, &TZyColsIndexItem::column);
    return found == colsIndex.end() ? nullptr : &*found;
}

void TZyDBGrid::SetIndex(int column, bool descending)
{
    const TZyColsIndexItem *item = FindColumn(column);
    source.DataSet()->SetIndex(item ? item->fields : QString(), descending);
    sortColumn = item ? column : -1;
    sortDescending = descending;
    horizontalHeader()->setSortIndicator(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TZyDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    const int row = current.row();
    const bool otherColumn = std::exchange(currentColumn, current.column()) != current.column();
    if (!Guarded([&] { source.MoveTo(row); }))
        QMetaObject::invokeMethod(this, &TZyDBGrid::FollowCurrentRow, Qt::QueuedConnection);
    else if (otherColumn)
        Guarded([this] { OnColEnter(currentColumn); });
}

void TZyDBGrid::keyPressEvent(QKeyEvent *event)
{
    bool handled = false;
    if (!Guarded([&] { OnKeyPress(*event, handled); }) || handled)
        return;

    const bool typing = !event->text().isEmpty() && event->text()[0].isPrint() &&
                        !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (typing)
        return keyboardSearch(event->text());
    if (event->key() != Qt::Key_Shift)
        searchText.clear();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (OnChoose.HasHandlers())
            Guarded([this] { OnChoose(); });
        else
            event->ignore(); // for the dialog's default button
        return;
    }
    QTableView::keyPressEvent(event);
}

void TZyDBGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    const bool windowLeft = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
                            event->reason() == Qt::MenuBarFocusReason;
    if (!windowLeft && isVisible())
        Guarded([this] { OnExit(); });
}

void TZyDBGrid::keyboardSearch(const QString &typed)
{
    if (!source.HasStoredRow() || source.IsEditing())
        return;
    if (!sinceLastKey.isValid() || sinceLastKey.hasExpired(searchPauseMilliseconds))
        searchText.clear();
    searchText += typed;
    Guarded([this] {
        source.BeforeOperation();
        // The column the clerk is in comes first; but a surname typed in the code column should still be found.
        if (!SearchColumn(currentColumn))
            std::ignore =
                std::ranges::any_of(colsIndex, [this](const auto &item) { return SearchColumn(item.column); });
    });
    sinceLastKey.start();
}

void TZyDBGrid::FollowCurrentRow()
{
    if (!source.Active() || source.DataSet()->IsEmpty())
        return;
    const QModelIndex current = rows->index(source.DataSet()->Position(), currentColumn);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TZyDBGrid::FitColumns()
{
    if (columnsFitted || !source.Active())
        return;
    const FieldList &fields = source.DataSet()->Fields();
    bool endsWithText = false;
    for (int column = 0; const GridColumn &each : Columns()) {
        const int index = fields.Find(each.field);
        const TField field = index < 0 ? TField() : fields[index];
        const bool natural = each.width == 0 || field.type == TField::Type::Date;
        const int wanted = Scaled(natural ? std::max(NaturalWidth(field), each.width) : each.width);
        setColumnWidth(column, std::max(wanted, horizontalHeader()->sectionSizeHint(column)));
        endsWithText = each.visible ? field.type == TField::Type::Text : endsWithText;
        ++column;
    }
    // A number stretched to the window's edge would stand far from its title.
    horizontalHeader()->setStretchLastSection(endsWithText);
    columnsFitted = true;
}

void TZyDBGrid::TitleClicked(int column)
{
    if (!titlesSort || !FindColumn(column) || !source.Active())
        return;
    source.BeforeOperation();
    SetIndex(column, column == sortColumn && !sortDescending);
    currentColumn = column;
    FollowCurrentRow();
    OnSorted(column);
    OnColEnter(column);
}

bool TZyDBGrid::SearchColumn(int column)
{
    const TZyColsIndexItem *item = FindColumn(column);
    if (!item || !item->enabled)
        return false;
    const QString &field = Columns()[column].field;
    QString text = searchText;
    OnSearch(field, text);
    return source.DataSet()->LocatePrefix(field, text);
}
