#include "platform/forms/lookup_edit.h"

#include <QKeyEvent>

TZyDBLookupEdit::TZyDBLookupEdit(QWidget *parent, const QString &name, LookupSettings lookup, const QString &label)
    : TZyCustomDBEdit(parent, name), settings(std::move(lookup))
{
    if (settings.caption.isEmpty())
        settings.caption = QString(label).remove('&');
    AddPickButton("edit-find", "Cerca");
}

int TZyDBLookupEdit::Key() const
{
    const QVariant value = Value();
    return value.isNull() ? -1 : ToInteger(value);
}

void TZyDBLookupEdit::SetListParams(const TZyFieldValue &params)
{
    listParams = params;
    RefreshList();
}

void TZyDBLookupEdit::RefreshList()
{
    listRow.reset();
    if (!HasTyped())
        Display(Value());
}

void TZyDBLookupEdit::Display(const QVariant &value)
{
    if (listRow && (*listRow)[settings.key] != value)
        listRow.reset();
    // Also when the list cannot be read: the former row's text must not stand for this one.
    const auto show = qScopeGuard([this] { ShowText(ChosenText()); });
    if (!listRow && !value.isNull() && !settings.list.isEmpty())
        listRow = SelectFromList(WithoutPlaceholders(settings.list), listParams,
                                 QString("WHERE %1 = :wanted").arg(ColumnOf(settings.key)), value);
}

QVariant TZyDBLookupEdit::Parse()
{
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return {};

    // Two rows may read alike, and a slip that was taken back must not turn one into the other.
    if (listRow && SameName(typed, ChosenText().trimmed()))
        return (*listRow)[settings.key];

    // Typing takes only what the search would offer, under the conditions that the window and the form set on it.
    const auto search = PrepareSearch(typed);
    const std::optional<Record> match = MatchTyped(search->CommandText(), search->GetDataSet().Params, typed);
    if (!match) {
        OnNothingMatches(typed);
        throw EZyException(QString("Nessun elemento corrisponde a «%1». Premere F8 per cercare.").arg(typed.left(60)));
    }
    return (*match)[settings.key];
}

std::optional<Record> TZyDBLookupEdit::MatchTyped(const QString &list, const TZyFieldValue &params,
                                                  const QString &typed)
{
    const bool ownSearchField = ListFields().Find(settings.searches) >= 0;
    const QString clauses =
        QString(R"(
        WHERE UPPER(%1) STARTING WITH %3 OR UPPER(%2) STARTING WITH %3
        ORDER BY IIF(UPPER(%1) = %3, 0, IIF(UPPER(%2) = %3, 1, 2)), %1)")
            .arg(ColumnOf(settings.shows), ColumnOf(ownSearchField ? settings.searches : settings.shows),
                 "UPPER(CAST(:wanted AS VARCHAR(250)))");
    return SelectFromList(WithoutPlaceholders(list), params, clauses, typed);
}

void TZyDBLookupEdit::Pick()
{
    const auto form = PrepareSearch(HasTyped() ? text() : QString());
    const bool chosen = form->ShowModal() == mrOk;
    RefreshList(); // the search's editor may have changed the row's text
    if (chosen)
        SetValue(form->SelectedKey());
}

std::unique_ptr<TfmZySearch> TZyDBLookupEdit::PrepareSearch(const QString &startText)
{
    auto form = settings.searchForm.isEmpty() ? CreateForm<TfmZySearch>(this)
                                              : CreateFormByName<TfmZySearch>(settings.searchForm, this);
    QString sql = settings.list;
    OnSetSearchQuery(sql);
    form->SetDBConnection(&Connection());
    form->SetCommandText(sql);
    for (const auto &[name, value] : listParams)
        form->GetDataSet().Params.Add(name, value);
    form->SetFields(settings.columns.empty()
                        ? std::vector<TZyFieldItem>{{ListFields().IndexOf(settings.shows), "Descrizione"}}
                        : settings.columns);
    form->KeyField = settings.key;
    form->StartKey = Key();
    form->StartText = startText;
    if (!settings.caption.isEmpty())
        form->setWindowTitle(settings.caption);
    form->SetSize(settings.width, settings.height);
    OnShowSearchForm(*form);
    return form;
}

void TZyDBLookupEdit::keyPressEvent(QKeyEvent *event)
{
    const bool passes = event->key() == Qt::Key_F8 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (typingAllowed || passes)
        return TZyCustomDBEdit::keyPressEvent(event);
    const bool wouldWrite = event->matches(QKeySequence::Paste) ||
                            std::ranges::any_of(event->text(), [](QChar each) { return each >= ' '; });
    if (wouldWrite && !isReadOnly())
        ShowRefusal(*this, "Premere F8 per scegliere.");
    event->ignore();
}

TZySQLConnection &TZyDBLookupEdit::Connection() const
{
    return DataSet() ? DataSet()->Connection() : *qqoZyGlobConn;
}

QString TZyDBLookupEdit::ChosenText() const
{
    return listRow ? DisplayText((*listRow)[settings.shows]) : QString();
}

const FieldList &TZyDBLookupEdit::ListFields()
{
    if (!listFields)
        listFields = TZyQuery(Connection(), WithoutPlaceholders(settings.list)).Fields();
    return *listFields;
}

QString TZyDBLookupEdit::ColumnOf(const QString &field)
{
    return QString("c%1").arg(ListFields().IndexOf(field));
}

/// The list becomes a derived table with columns c0, c1 and so on, which no join or expression can make ambiguous.
/// The engine moves the condition inside, so a key is still found through its index.
std::optional<Record> TZyDBLookupEdit::SelectFromList(const QString &list, TZyFieldValue params, const QString &clauses,
                                                      const QVariant &wanted)
{
    QStringList columns;
    for (size_t column = 0; column < ListFields().size(); ++column)
        columns << QString("c%1").arg(column);
    const QString sql = QString("SELECT * FROM (%1\n) list (%2) %3").arg(list, columns.join(", "), clauses);
    params.Add("wanted", wanted);
    std::optional<Record> row = SelectRow(Connection(), sql, params);
    if (row)
        row->fields = listFields;
    return row;
}

void TZyDBLookupTrxEdit::Pick()
{
    if (BeginEdit())
        TZyDBLookupEdit::Pick();
}
