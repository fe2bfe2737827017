#pragma once

#include "platform/controls/grid_model.h"

#include <QElapsedTimer>
#include <QTableView>

/// How a grid column sorts the rows.
struct TZyColsIndexItem
{
    int column;
    QString fields;      ///< separated by ';'
    bool enabled = true; ///< whether typing searches the column
};

/// Lists the rows of a data source, and keeps its selection on the current one. It only shows: rows are edited in a
/// frame's detail page. A click on a title sorts; typing goes to the first row that begins so.
class TZyDBGrid : public QTableView
{
public:
    TZyDBGrid(QWidget *parent, const QString &name, TZyDataSource &source);

    /// Each column then sorts on its own field, until `SetColsIndex` says otherwise.
    void SetColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &Columns() const { return rows->Columns(); }

    /// Has the widest column give or take whatever it needs for all of them to fill the grid exactly. The columns that
    /// keep their widths take no part; when all do, none stretches.
    void FitToWidth(const QList<int> &keepingWidths = {});

    /// Only the columns named here sort.
    void SetColsIndex(std::vector<TZyColsIndexItem> items) { colsIndex = std::move(items); }
    /// For rows that stand in an order of their own: a click on a title leaves them so, and typing still finds a row.
    void SetTitlesSort(bool on);
    /// Null for a column that does not sort.
    const TZyColsIndexItem *FindColumn(int column) const;
    /// Sorts as a click on that column's title does.
    void SetIndex(int column, bool descending = false);

    Event<GridCell &> OnDrawColumnCell;
    Event<const QString &, QString &> OnSearch; ///< a field and the typed text, which a handler may replace
    Event<QKeyEvent &, bool &> OnKeyPress;      ///< set the flag to keep the key from the grid
    Event<int> OnColEnter;
    Event<int> OnSorted;
    Event<> OnChoose; ///< Enter or a double click
    Event<> OnExit;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyboardSearch(const QString &typed) override;

private:
    void FollowCurrentRow();
    void FitColumns();
    void TitleClicked(int column);
    bool SearchColumn(int column);

    TZyDataSource &source;
    GridModel *rows;
    std::vector<TZyColsIndexItem> colsIndex;
    bool titlesSort = true;
    bool columnsFitted = false;
    int currentColumn = 0;
    int sortColumn = -1;
    bool sortDescending = false;
    QString searchText;
    QElapsedTimer sinceLastKey;
};
