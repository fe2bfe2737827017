#pragma once

#include "platform/controls/edits.h"
#include "platform/forms/search_form.h"

/// What a lookup lists, and how its search form looks.
struct LookupSettings
{
    QString list;     ///< the SELECT; it may hold ##WHERE## and ##ORDERBY##
    QString key;      ///< its key column
    QString shows;    ///< the column that the edit displays
    QString field;    ///< the data field, when it is not named like the key
    QString searches; ///< the column that typed text is matched with, besides the displayed one

    /// The search form's columns. By default: the displayed column, titled "Descrizione".
    std::vector<TZyFieldItem> columns;
    QString caption; ///< of the search form; by default the edit's label
    int width = 0;   ///< of the search form
    int height = 0;
    QString searchForm; ///< a registered class, in place of `TfmZySearch`
};

/// Edits a key by the text that stands for it in another table. F8 or the button opens the search; typed text
/// finds the row that equals it or else the first that begins so, among the rows that the search would list as it
/// opens. No choice is stored as NULL.
class TZyDBLookupEdit : public TZyCustomDBEdit
{
public:
    TZyDBLookupEdit(QWidget *parent, const QString &name, LookupSettings settings, const QString &label = {});

    /// -1 when nothing is chosen.
    int Key() const;
    void SetKey(int key) { SetValue(key == -1 ? QVariant() : key); }
    /// The chosen row of the list, with all its columns; nothing when there is no choice or the list lacks it.
    const std::optional<Record> &ListRow() const { return listRow; }

    /// Replaces the values of the SELECT's parameters, and shows the key anew.
    void SetListParams(const TZyFieldValue &params);
    void RefreshList();
    /// Without typing, a value is chosen only through the search.
    void SetTypingAllowed(bool allowed) { typingAllowed = allowed; }

    Event<> &OnChangeFKValue = OnChange;
    /// May narrow the SELECT for the search, keeping its columns. Typed text is matched against the same rows.
    Event<QString &> OnSetSearchQuery;
    /// The form is set up and about to show. The parameters that a handler gives it narrow typed text too.
    Event<TfmZySearch &> OnShowSearchForm;
    /// Typed text matched none of the rows that the search would list. A handler that knows why may refuse it with a
    /// sentence of its own; otherwise the clerk is told that nothing matches.
    Event<const QString &> OnNothingMatches;

    /// The row of a list, with the columns of this lookup's list, that typed text would take: the one that equals it,
    /// or else the first that begins so. `list` may hold ##WHERE## and ##ORDERBY##, which stand for no condition.
    std::optional<Record> MatchTyped(const QString &list, const TZyFieldValue &params, const QString &typed);

protected:
    void Display(const QVariant &value) override;
    QVariant Parse() override;
    void Pick() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TZySQLConnection &Connection() const;
    QString ChosenText() const;
    const FieldList &ListFields();
    QString ColumnOf(const QString &field);
    /// The search as it would open now, with the text to start from; it is not shown yet.
    std::unique_ptr<TfmZySearch> PrepareSearch(const QString &startText);
    std::optional<Record> SelectFromList(const QString &list, TZyFieldValue params, const QString &clauses,
                                         const QVariant &wanted);

    LookupSettings settings;
    TZyFieldValue listParams;
    std::shared_ptr<const FieldList> listFields;
    std::optional<Record> listRow;
    bool typingAllowed = true;
};

/// A lookup that puts the row into edit before its search opens, and so opens none for a row that cannot be edited.
class TZyDBLookupTrxEdit : public TZyDBLookupEdit
{
public:
    using TZyDBLookupEdit::TZyDBLookupEdit;

protected:
    void Pick() override;
};
