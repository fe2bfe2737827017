#pragma once

#include "platform/controls/grid.h"
#include "platform/controls/lists.h"
#include "platform/forms/form.h"

#include <QLineEdit>

/// A column that a search form shows. The query's other columns stay hidden.
struct TZyFieldItem
{
    int Column; ///< its position in the SELECT, from 0
    QString Title;
    int Width = 0;           ///< a starting size; 0 to fit
    bool Indexed = true;     ///< whether the clerk may search it
    QString Field;           ///< shown in place of the column's own field
    QString OrderByClause;   ///< for ##ORDERBY##, in place of the column's position
    bool KeepsWidth = false; ///< rather than grow or shrink for the columns to fill the grid
    int Room = 0;            ///< when set, a starting size: the column is as wide as the grid less this
};

/// Lets the clerk choose a row of a query; what she types narrows the list to the rows that begin so.
///
/// In the query ##WHERE## stands for a true condition, since narrowing happens in memory, and ##ORDERBY## for the
/// order of the first searchable column. A query without any order is sorted on that column.
class TfmZySearch : public TfmZyDialog
{
public:
    explicit TfmZySearch(QWidget *parent);

    void SetDBConnection(TZySQLConnection *connection) { xqcSearch->SetDBConnection(connection); }
    void SetCommandText(const QString &sql);
    const QString &CommandText() const { return commandText; }
    void SetFields(std::vector<TZyFieldItem> items) { fields = std::move(items); }

    /// After `ShowModal` has answered `mrOk`, it stands on the chosen row.
    TZyQueryCollection &GetDataSet() const { return *xqcSearch; }
    QVariant SelectedKey() const;

    QString KeyField;  ///< empty for the first column
    int StartKey = -1; ///< the row to stand on at first; -1 for none
    QString StartText; ///< as if the clerk had typed it

    /// A registered form class that edits the table; when there is one, a button opens it.
    QString EditorFormClass;
    /// Prepares that editor before it shows. The list is read again when it closes.
    Event<TfmZyVuota &> OnEditTab;

protected:
    /// A row above the search box, for a subclass's own filters.
    QHBoxLayout *FilterRow() const { return filterRow; }
    /// Answers whether the starting row is among those listed.
    bool LocateStartKey();
    /// Sets parameters of the query. Rows are read again at once only when the form lists them already: a form that
    /// is not shown yet may be serving a lookup that matches what the clerk typed against the same rows.
    void SetParams(const TZyFieldValue &params);

    void FormShow() override;
    virtual void grSearchDrawColumnCell(GridCell &) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

    QPushButton *buEditTab;

private:
    QString ExpandedCommandText() const;
    std::vector<TZyFieldItem> SearchableFields() const;
    QString FieldName(const TZyFieldItem &item) const;
    void ShowColumns();
    void FitRoomyColumns();
    int SearchedColumn() const;
    void Narrow();
    void EditTable();

    TZyQueryCollection *xqcSearch;
    TZyDataSource *xdsSearch;
    QHBoxLayout *filterRow;
    QLineEdit *edSearch;
    TZyComboBox *cbSearchField;
    TZyDBGrid *grSearch;
    QString commandText;
    std::vector<TZyFieldItem> fields;
};

/// The query of a lookup or a search with no condition in the place of ##WHERE##, and this order for ##ORDERBY##.
QString WithoutPlaceholders(QString sql, const QString &order = "1");
