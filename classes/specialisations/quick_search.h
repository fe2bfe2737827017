#pragma once

#include "platform/controls/action.h"
#include "platform/controls/grid.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>

/// A search box for a tool bar. When the clerk pauses, it keeps the rows of a grid whose searched column contains what
/// she typed, whatever the case. The column is chosen from a menu, or by entering it in the grid.
class TfrqrlRicerca : public QWidget
{
public:
    /// The grid must have its columns already; hidden ones can be searched too.
    TfrqrlRicerca(QWidget *parent, TZyDataSource &source, TZyDBGrid &grid);

private:
    void setRicerca();
    void edRicercaChange();
    void tmFiltTimer();
    void acSearchExecute();
    void ChooseColumn(int column);
    void ColEnter(int column);

    void SetSearchColumn(int column, const QString &promptEnd);
    void ShowSearchAction();
    /// An empty text shows every row.
    void setFilter(const QString &filter);

    TZyDataSource &source;
    TZyDBGrid &grid;
    QLineEdit *const edRicerca;
    QMenu *const poSearch;
    TZyAction *const acSearch;
    QTimer *const tmFilt;
    QString searchField;
};
