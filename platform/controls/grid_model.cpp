#include "platform/controls/grid_model.h"

#include "platform/controls/guard.h"

#include <QFont>

GridModel::GridModel(QObject *owner, TZyDataSource &source, const Event<GridCell &> &styleCell)
    : QAbstractTableModel(owner), source(&source), styleCell(styleCell)
{
    source.OnRowsReplaced.Add(this, &GridModel::Reset);
    source.OnRowsFetched.Add(this, &GridModel::AppendFetched);
}

void GridModel::SetColumns(std::vector<GridColumn> value)
{
    beginResetModel();
    columns = std::move(value);
    endResetModel();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const bool known =
        role == Qt::DisplayRole || role == Qt::ForegroundRole || role == Qt::FontRole || role == Qt::TextAlignmentRole;
    if (!known || index.row() >= FetchedCount())
        return {};
    try {
        return CellData(index, role);
    } catch (...) {
        Fail();
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? columns[section].title : QVariant();
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !failed && source && source->Active() && !source->DataSet()->AllFetched();
}

void GridModel::fetchMore(const QModelIndex &)
{
    try {
        source->DataSet()->FetchPacket();
    } catch (...) {
        Fail();
    }
}

int GridModel::FetchedCount() const
{
    return source && source->Active() ? source->DataSet()->FetchedCount() : 0;
}

void GridModel::Reset()
{
    beginResetModel();
    rows = FetchedCount();
    failed = false;
    endResetModel();
}

void GridModel::AppendFetched()
{
    if (FetchedCount() <= rows)
        return;
    beginInsertRows({}, rows, FetchedCount() - 1);
    rows = FetchedCount();
    endInsertRows();
}

QVariant GridModel::CellData(const QModelIndex &index, int role) const
{
    const Record row = source->DataSet()->RowAt(index.row());
    const QString &field = columns[index.column()].field;
    const int column = row.fields->Find(field);
    if (column < 0) // the rows are those of a new query, whose columns are about to be set
        return {};
    const QString plainText = DisplayText(row[column]);
    GridCell cell{row, field, plainText};
    styleCell(cell);

    switch (role) {
    case Qt::ForegroundRole:
        return cell.color.isValid() ? cell.color : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setItalic(cell.italic);
        return font;
    }
    case Qt::TextAlignmentRole: {
        const TField::Type type = (*row.fields)[column].type;
        const bool number = (type == TField::Type::Integer || type == TField::Type::Number) && cell.text == plainText;
        return static_cast<int>(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return cell.text;
    }
}

void GridModel::Fail() const
{
    if (!std::exchange(failed, true))
        ShowErrorLater(std::current_exception());
}
