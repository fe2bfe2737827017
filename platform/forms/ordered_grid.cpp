#include "platform/forms/ordered_grid.h"

#include "platform/controls/messages.h"
#include "platform/data/door.h"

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
    grFrame->SetTitlesSort(false);
}

void TfrZyOrdGrid::MovePosition(int places)
{
    // Another clerk may have changed the order. But a move of hers whose answer was lost is left to the door, which
    // knows a retry of it from the rows as she saw them: a reading would settle it first, and the retry would move
    // the row once more.
    if (!AwaitsSettling(DataSet()->Connection(), this))
        xdsMain->Refresh();
    const std::vector<Record> shown = DataSet()->Rows();
    if (shown.empty())
        return;
    const int from = DataSet()->Position();
    const QVariant moved = shown[from][keyField];
    const QVariant passed = shown[std::clamp<qsizetype>(from + places, 0, std::ssize(shown) - 1)][keyField];

    // It goes to the far side of the shown row that it passes, and the rows that the list leaves out stay in place.
    const auto move = [&](std::vector<Record> &rows) {
        const auto find = [&](const QVariant &key) {
            return std::ranges::find_if(rows, [&](const Record &row) { return row[keyField] == key; });
        };
        if (passed != moved && find(moved) != rows.end() && find(passed) != rows.end()) {
            const Record row = *find(moved);
            rows.erase(find(moved));
            rows.insert(places < 0 ? find(passed) : std::next(find(passed)), row);
        }
    };
    Number(QString("move %1 past %2").arg(moved.toString(), passed.toString()), move);
    DataSet()->Refresh();
}

void TfrZyOrdGrid::RebuildOrder()
{
    xdsMain->Refresh();
    Number("renumber", [](std::vector<Record> &) {});
    DataSet()->Refresh();
}

void TfrZyOrdGrid::DeleteRow()
{
    const QObject thisDeletion;
    DataSet()->ZyAfterDelete.Add(&thisDeletion, [this] {
        Number("renumber", [](std::vector<Record> &) {});
        DataSet()->ReadAllAfterSave(); // the rows after the deleted one have other numbers now
    });
    TfrZyDBRWGrid::DeleteRow();
}

/// The rows are read inside the write, so that it numbers them as they are stored: one that another clerk moves
/// meanwhile cannot be written by it.
void TfrZyOrdGrid::Number(const QString &attempt, const std::function<void(std::vector<Record> &rows)> &arrange)
{
    TZySQLConnection &connection = DataSet()->Connection();
    const QString table = ShapeOf(queryOrder).table;
    const WriteOutcome outcome = PassDoor(connection, {this, attempt}, [&](Write &write) {
        write.ComputesFrom(table);
        // She may be editing a row of the list by the time the write is settled: a reading now would drop what she
        // typed, so the list is read whole after her save instead.
        write.WhenSettled([self = QPointer(this)](bool) {
            if (self && self->DataSet()->IsEditing())
                self->DataSet()->ReadAllAfterSave();
            else if (self)
                self->DataSet()->Refresh();
        });
        std::vector<Record> rows =
            SelectRows(connection, orderedRows.isEmpty() ? DataSet()->CommandText() : orderedRows, DataSet()->Params);
        arrange(rows);
        for (int number = 1; const Record &row : rows) {
            if (row[orderField] != number) {
                Execute(connection, queryOrder, {{keyField, row[keyField]}, {orderField, number}});
                write.Wrote(table, {{keyField, row[keyField]}});
            }
            ++number;
        }
    });
    Tell(outcome);
}
