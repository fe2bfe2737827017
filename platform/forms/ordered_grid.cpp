#include "platform/forms/ordered_grid.h"

#include "platform/db/transaction.h"

TfrZyOrdGrid::TfrZyOrdGrid(QWidget *parent, const QString &hint) : TfrZyDBRWGrid(parent, hint)
{
    AddSeparator();
    xacMoveUp = AddAction("xacMoveUp", {"Sposta su", "Sposta l'elemento in su", "go-up", "Alt+Up"},
                          [this] { MovePosition(-1); });
    xacMoveDown = AddAction("xacMoveDown", {"Sposta giù", "Sposta l'elemento in giù", "go-down", "Alt+Down"},
                            [this] { MovePosition(+1); });
    const auto movable = [this] { return !xdsMain->IsEditing() && xdsMain->CanModify(); };
    xacMoveUp->EnabledWhen([this, movable] { return movable() && DataSet()->Position() > 0; });
    xacMoveDown->EnabledWhen([this, movable] { return movable() && !DataSet()->AtLast(); });
    xacMoveUp->setPriority(QAction::LowPriority);
    xacMoveDown->setPriority(QAction::LowPriority);
}

void TfrZyOrdGrid::SetQueryOrder(const QString &query, const QString &key, const QString &order)
{
    queryOrder = query;
    keyField = key;
    orderField = order;
}

void TfrZyOrdGrid::SetColumns(std::vector<GridColumn> columns)
{
    TfrZyDBRWGrid::SetColumns(std::move(columns));
    grFrame->SetColsIndex({});
}

void TfrZyOrdGrid::MovePosition(int places)
{
    xdsMain->Refresh(); // another clerk may have changed the order
    std::vector<Record> rows = DataSet()->Rows();
    if (rows.empty())
        return;
    const int from = DataSet()->Position();
    const Record moved = rows[from];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + std::clamp<qsizetype>(from + places, 0, std::ssize(rows)), moved);
    Number(rows);
    DataSet()->Refresh();
}

void TfrZyOrdGrid::RebuildOrder()
{
    xdsMain->Refresh();
    Number(DataSet()->Rows());
    DataSet()->Refresh();
}

void TfrZyOrdGrid::DeleteRow()
{
    const QObject thisDeletion;
    DataSet()->ZyAfterDelete.Add(&thisDeletion, [this] {
        Number(SelectRows(DataSet()->Connection(), DataSet()->CommandText(), DataSet()->Params));
    });
    TfrZyDBRWGrid::DeleteRow();
}

void TfrZyOrdGrid::Number(const std::vector<Record> &rows)
{
    Atomically(DataSet()->Connection(), [&] {
        for (int number = 1; const Record &row : rows) {
            if (row[orderField] != number)
                Execute(DataSet()->Connection(), queryOrder, {{keyField, row[keyField]}, {orderField, number}});
            ++number;
        }
    });
}
