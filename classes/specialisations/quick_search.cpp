#include "classes/specialisations/quick_search.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/people/names.h"

#include <QToolButton>

namespace {
constexpr int typingPauseMilliseconds = 500;
}

TfrqrlRicerca::TfrqrlRicerca(QWidget *parent, TZyDataSource &source, TZyDBGrid &grid)
    : QWidget(parent), source(source), grid(grid), edRicerca(Named<QLineEdit>("edRicerca", this)),
      poSearch(Named<QMenu>("poSearch", this)),
      acSearch(new TZyAction(this, "acSearch", {}, [this] { acSearchExecute(); })),
      tmFilt(Named<QTimer>("tmFilt", this))
{
    auto *obSearch = Named<QToolButton>("obSearch", this);
    obSearch->setDefaultAction(acSearch);
    obSearch->setMenu(poSearch);
    obSearch->setPopupMode(QToolButton::MenuButtonPopup);
    obSearch->setAutoRaise(true);
    obSearch->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(obSearch);
    row->addWidget(edRicerca);
    setFixedSize(Scaled(250), Scaled(24));

    tmFilt->setSingleShot(true);
    tmFilt->setInterval(typingPauseMilliseconds);
    Connect(tmFilt, &QTimer::timeout, this, [this] { tmFiltTimer(); });
    Connect(edRicerca, &QLineEdit::textChanged, this, [this] { edRicercaChange(); });
    source.AfterStateChange.Add(this, [this] { setEnabled(!this->source.IsEditing()); });
    setRicerca();
}

void TfrqrlRicerca::setRicerca()
{
    for (int column = 0; const GridColumn &each : grid.Columns()) {
        Connect(poSearch->addAction(each.title), &QAction::triggered, this, [this, column] { ChooseColumn(column); });
        ++column;
    }
    SetSearchColumn(0, " >");
    grid.OnColEnter.Add(this, &TfrqrlRicerca::ColEnter);
}

void TfrqrlRicerca::edRicercaChange()
{
    ShowSearchAction();
    if (edRicerca->text().isEmpty()) {
        tmFilt->stop();
        setFilter({});
    } else {
        tmFilt->start();
    }
}

void TfrqrlRicerca::tmFiltTimer()
{
    // A blank at either end is a slip, or came with a paste, and would hide the rows where the text stands at an end;
    // so would an invisible character within.
    const QString text = CleanName(edRicerca->text());
    if (text.isEmpty()) {
        setFilter({});
        return;
    }
    const QString pattern = '%' + EscapedForLike(text.toUpper()) + '%';
    setFilter(QString(R"(UPPER(%1) LIKE %2 ESCAPE '\')").arg(searchField, QuotedStr(pattern)));
}

void TfrqrlRicerca::acSearchExecute()
{
    if (edRicerca->text().isEmpty())
        return;
    edRicerca->clear();
    TryFocus(&grid);
}

void TfrqrlRicerca::ChooseColumn(int column)
{
    edRicerca->clear();
    SetSearchColumn(column, ">");
    TryFocus(&grid);
}

void TfrqrlRicerca::ColEnter(int column)
{
    const TZyColsIndexItem *index = grid.FindColumn(column);
    if (index && index->enabled && edRicerca->text().isEmpty())
        ChooseColumn(column);
}

void TfrqrlRicerca::SetSearchColumn(int column, const QString &promptEnd)
{
    QAction *chosen = poSearch->actions().at(column);
    poSearch->setDefaultAction(chosen);
    for (QAction *item : poSearch->actions())
        item->setIcon(item == chosen ? StockImage("edit-find") : QIcon());

    searchField = grid.Columns()[column].field;
    const QString caption = chosen->text().remove('&');
    edRicerca->setPlaceholderText("<Ricerca " + caption + promptEnd);
    edRicerca->setToolTip("Ricerca per " + caption);
    ShowSearchAction();
}

void TfrqrlRicerca::ShowSearchAction()
{
    const bool searching = !edRicerca->text().isEmpty();
    acSearch->setIcon(StockImage(searching ? "edit-clear" : "edit-find"));
    acSearch->setToolTip(searching ? "Annulla Ricerca" : edRicerca->toolTip());
}

void TfrqrlRicerca::setFilter(const QString &filter)
{
    source.BeforeOperation(); // an edit may have begun during the pause
    source.DataSet()->SetFilter(filter);
    source.DataSet()->SetFiltered(!filter.isEmpty());
}
