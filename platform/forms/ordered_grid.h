#pragma once

#include "platform/forms/data_frames.h"

/// An editable frame whose rows the clerk puts in order. Their order numbers run from 1 without a gap: moving,
/// renumbering, and deleting with the closing of the gap are each one transaction.
class TfrZyOrdGrid : public TfrZyDBRWGrid
{
public:
    TfrZyOrdGrid(QWidget *parent, const QString &hint);

    /// `query` updates one row; its two parameters are named after the key field and the order field.
    void SetQueryOrder(const QString &query, const QString &keyField, const QString &orderField);
    /// For a list that leaves out some of the rows that share its numbering: a SELECT of the key and order fields of
    /// all of them, in their order, with the list's parameters. They are numbered together, so that none is left
    /// with a number that another already has.
    void SetOrderedRows(const QString &select) { orderedRows = select; }
    /// The rows stand in their own order, so no title sorts them.
    void SetColumns(std::vector<GridColumn> columns);

    /// Moves the current row so many places down the list; a negative number moves it up.
    virtual void MovePosition(int places);
    /// Numbers the rows 1 to n in the order they have.
    virtual void RebuildOrder();

    TZyAction *xacMoveUp;
    TZyAction *xacMoveDown;

protected:
    void DeleteRow() override;

private:
    /// Numbers 1 to n the rows as `arrange` leaves them. `attempt` names the change, which a retry does not repeat.
    void Number(const QString &attempt, const std::function<void(std::vector<Record> &rows)> &arrange);

    QString queryOrder;
    QString keyField;
    QString orderField;
    QString orderedRows;
};
