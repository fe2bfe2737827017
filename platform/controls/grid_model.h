#pragma once

#include "platform/data/data_source.h"

#include <QAbstractTableModel>
#include <QColor>

struct GridColumn
{
    QString field;
    QString title;
    int width = 0; ///< a starting size for `Scaled`; 0 to fit the column's type
    bool visible = true;
};

/// A cell about to be drawn. A handler may change all but the first two.
struct GridCell
{
    const Record &row;
    const QString &field;
    QString text;
    QColor color; ///< invalid for the usual one
    bool italic = false;
};

/// Shows Qt's views the rows that a data source has fetched, and fetches more when they reach the end.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(QObject *owner, TZyDataSource &source, const Event<GridCell &> &styleCell);

    void SetColumns(std::vector<GridColumn> value);
    const std::vector<GridColumn> &Columns() const { return columns; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    int FetchedCount() const;
    void Reset();
    void AppendFetched();
    QVariant CellData(const QModelIndex &index, int role) const;
    void Fail() const;

    QPointer<TZyDataSource> source;
    const Event<GridCell &> &styleCell;
    std::vector<GridColumn> columns;
    int rows = 0;
    mutable bool failed = false; ///< Qt would ask again at once, so one message has to do until the next reading
};
