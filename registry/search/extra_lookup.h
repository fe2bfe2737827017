#pragma once

#include "platform/forms/search_form.h"

/// A search form that can start on the first row that begins with a text.
class TfmQreSearch : public TfmZySearch
{
public:
    using TfmZySearch::TfmZySearch;

    /// Has the form look for `SearchString` in this column when it shows.
    void StartingPosPerform(int fieldIndex) { startField = fieldIndex; }

    QString SearchString;

protected:
    void FormShow() override;

private:
    void StartingPosLocate();

    int startField = -1;
};

/// One search that belongs to no edit: fill it in, run `ExecLookup` and read what was chosen.
struct TExtraLookup
{
    TZySQLConnection *Connection = nullptr;
    QString CommandText;
    QString KeyField;
    int Width = 0;
    int StartKey = -1;
    QString SearchString;
    QString FormClassName = "TfmQreSearch";

    ::ModalResult ModalResult = mrNone;
    QVariant SelectedKey;
    QVariantList SelectedRow;

    /// There is a title for each column, from the first; an empty one hides its column.
    void ExecLookup(QWidget *owner, int startField, const QString &caption, const QStringList &columnTitles);
    /// An empty text when no row was chosen, or it has no such column.
    QVariant GetSelectedRowField(int index) const { return SelectedRow.value(index, QString("")); }
};

/// Lets the clerk choose among the subjects of a query, whose columns are the key, the surname, the name, and the date
/// and the place of birth. Answers 0 when she cancels.
int ChooseSoggetto(QWidget *owner, TZySQLConnection &connection, const QString &sql, const QString &caption);
