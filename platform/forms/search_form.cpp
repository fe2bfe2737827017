#include "platform/forms/search_form.h"

#include "platform/controls/appearance.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"
#include "platform/people/names.h"

#include <QCoreApplication>
#include <QKeyEvent>

TfmZySearch::TfmZySearch(QWidget *parent)
    : TfmZyDialog(parent, "Ricerca"), buEditTab(Named<QPushButton>("buEditTab", "&Modifica", this)),
      xqcSearch(new TZyQueryCollection(this, "xqcSearch")), xdsSearch(new TZyDataSource(this, "xdsSearch")),
      filterRow(new QHBoxLayout), edSearch(Named<QLineEdit>("edSearch", this)),
      cbSearchField(new TZyComboBox(this, "cbSearchField")), grSearch(new TZyDBGrid(this, "grSearch", *xdsSearch))
{
    auto *searchRow = new QHBoxLayout;
    AddLabelled(searchRow, "C&erca", edSearch);
    AddLabelled(searchRow, "&in", cbSearchField);
    Body()->addLayout(filterRow);
    Body()->addLayout(searchRow);
    Body()->addWidget(grSearch, 1);
    ButtonRow()->insertWidget(0, buEditTab);
    buEditTab->setAutoDefault(false);
    edSearch->setClearButtonEnabled(true);
    edSearch->installEventFilter(this);
    grSearch->viewport()->installEventFilter(this);
    SetSize(420, 340);

    xqcSearch->PacketRecords = 50;
    xqcSearch->BeforeOpen.Add(this, [this] { xqcSearch->SetCommandText(ExpandedCommandText()); });
    xdsSearch->SetDataSet(xqcSearch);
    xdsSearch->OnDataChange.Add(this, [this] { buOk->setEnabled(!xqcSearch->IsEmpty()); });
    grSearch->OnDrawColumnCell.Add(this, &TfmZySearch::grSearchDrawColumnCell);
    grSearch->OnChoose.Add(this, [this] { buOk->click(); });
    grSearch->OnSorted.Add(this, [this](int column) {
        if (const int item = cbSearchField->findData(column); item >= 0)
            cbSearchField->setCurrentIndex(item);
        Narrow();
    });
    cbSearchField->OnChange.Add(this, [this] {
        grSearch->SetIndex(SearchedColumn());
        Narrow();
    });
    Connect(edSearch, &QLineEdit::textEdited, this, [this] {
        Narrow();
        xqcSearch->First();
    });
    Connect(buEditTab, &QPushButton::clicked, this, [this] { EditTable(); });
}

void TfmZySearch::SetCommandText(const QString &sql)
{
    commandText = sql;
    xqcSearch->SetCommandText(ExpandedCommandText());
}

QVariant TfmZySearch::SelectedKey() const
{
    return KeyField.isEmpty() ? xqcSearch->ValueAt(0) : xqcSearch->Value(KeyField);
}

bool TfmZySearch::LocateStartKey()
{
    return StartKey != -1 &&
           xqcSearch->Locate({{KeyField.isEmpty() ? xqcSearch->Fields()[0].name : KeyField, StartKey}});
}

void TfmZySearch::SetParams(const TZyFieldValue &params)
{
    if (xqcSearch->Active())
        return xqcSearch->Reopen(params);
    for (const auto &[name, value] : params)
        xqcSearch->Params.Add(name, value);
}

void TfmZySearch::FormShow()
{
    // A subclass makes its filters last, but they stand above the search box.
    for (int index = 0; index < filterRow->count(); ++index) {
        const QWidget *filter = filterRow->itemAt(index)->widget();
        if (QWidget *stop = filter ? FirstTabStop(filter) : nullptr)
            setTabOrder(stop, edSearch);
    }
    setTabOrder(edSearch, cbSearchField);
    setTabOrder(cbSearchField, grSearch);
    TfmZyDialog::FormShow();
    if (fields.empty())
        fields = {{1, "Descrizione"}};
    buEditTab->setVisible(!EditorFormClass.isEmpty());
    xqcSearch->SetCommandText(ExpandedCommandText());
    xqcSearch->Open();
    ShowColumns();
    edSearch->setText(StartText);
    Narrow();
    LocateStartKey();
    edSearch->setFocus();
}

/// The clerk moves in the list without leaving the search box.
bool TfmZySearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grSearch->viewport() && event->type() == QEvent::Resize)
        FitRoomyColumns();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(grSearch, event);
            return true;
        }
    }
    return TfmZyDialog::eventFilter(watched, event);
}

QString TfmZySearch::ExpandedCommandText() const
{
    if (fields.empty())
        return WithoutPlaceholders(commandText);
    const TZyFieldItem first = SearchableFields().front();
    return WithoutPlaceholders(commandText,
                               first.OrderByClause.isEmpty() ? QString::number(first.Column + 1) : first.OrderByClause);
}

/// A search in which no column may be searched would be of no use: its first column then serves.
std::vector<TZyFieldItem> TfmZySearch::SearchableFields() const
{
    std::vector<TZyFieldItem> searchable;
    std::ranges::copy_if(fields, std::back_inserter(searchable), &TZyFieldItem::Indexed);
    return searchable.empty() ? std::vector{fields.front()} : searchable;
}

QString TfmZySearch::FieldName(const TZyFieldItem &item) const
{
    return item.Field.isEmpty() ? xqcSearch->Fields().at(item.Column).name : item.Field;
}

void TfmZySearch::ShowColumns()
{
    const std::vector<TZyFieldItem> searchable = SearchableFields();
    std::vector<GridColumn> columns;
    std::vector<TZyColsIndexItem> index;
    QList<int> sized;
    for (const TZyFieldItem &item : fields) {
        const int column = static_cast<int>(columns.size());
        columns.push_back({FieldName(item), item.Title, item.Width});
        if (item.KeepsWidth || item.Room > 0)
            sized << column;
        index.push_back({column, xqcSearch->HasField(item.OrderByClause) ? item.OrderByClause : FieldName(item)});
        if (std::ranges::count(searchable, item.Column, &TZyFieldItem::Column) > 0)
            cbSearchField->addItem(item.Title, column);
    }
    grSearch->SetColumns(std::move(columns));
    grSearch->SetColsIndex(std::move(index));
    grSearch->FitToWidth(sized);
    FitRoomyColumns();
    cbSearchField->setVisible(cbSearchField->count() > 1);
    if (!HasOrder(commandText)) {
        grSearch->SetIndex(SearchedColumn());
        xqcSearch->First();
    }
}

void TfmZySearch::FitRoomyColumns()
{
    for (int column = 0; const TZyFieldItem &item : fields) {
        if (item.Room > 0 && column < grSearch->model()->columnCount())
            grSearch->setColumnWidth(column, std::max(grSearch->viewport()->width() - Scaled(item.Room), Scaled(50)));
        ++column;
    }
}

int TfmZySearch::SearchedColumn() const
{
    return cbSearchField->SelectedId().value_or(0);
}

void TfmZySearch::Narrow()
{
    // A blank at either end is a slip, or came with a paste, as are the invisible characters: no row begins with them.
    xqcSearch->Narrow(grSearch->Columns()[SearchedColumn()].field, CleanName(edSearch->text()));
}

void TfmZySearch::EditTable()
{
    const auto editor = CreateFormByName(EditorFormClass, this);
    OnEditTab(*editor);
    // What the clerk is about to add may not begin with what she had typed.
    edSearch->clear();
    Narrow();
    editor->ShowModal();
    xqcSearch->Refresh();
    edSearch->setFocus();
}

QString WithoutPlaceholders(QString sql, const QString &order)
{
    return sql.replace("##WHERE##", "1=1").replace("##ORDERBY##", order);
}
