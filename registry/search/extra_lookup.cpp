#include "registry/search/extra_lookup.h"

#include <QRegularExpression>

namespace {

/// The query in the order that the search form chooses, whatever order it had.
QString WithOpenOrder(const QString &sql)
{
    static const QRegularExpression orderBy(R"(\bORDER\s+BY\b)", QRegularExpression::CaseInsensitiveOption);
    return (HasOrder(sql) ? sql.left(CodeOf(sql).lastIndexOf(orderBy)) : sql) + " ORDER BY ##ORDERBY##";
}

} // namespace

void TfmQreSearch::FormShow()
{
    TfmZySearch::FormShow();
    StartingPosLocate();
}

void TfmQreSearch::StartingPosLocate()
{
    if (startField >= 0 && !SearchString.isEmpty())
        GetDataSet().LocatePrefix(GetDataSet().Fields().at(startField).name, SearchString);
}

void TExtraLookup::ExecLookup(QWidget *owner, int startField, const QString &caption, const QStringList &columnTitles)
{
    if (!Connection || CommandText.isEmpty() || !IsClassRegistered(FormClassName))
        return;

    std::vector<TZyFieldItem> fields;
    for (int column = 0; column < columnTitles.size(); ++column) {
        if (!columnTitles[column].isEmpty())
            fields.push_back({column, columnTitles[column], Width / int(columnTitles.size())});
    }

    const auto form = CreateFormByName<TfmQreSearch>(FormClassName, owner);
    form->setWindowTitle(caption);
    form->SetSize(Width);
    form->SetDBConnection(Connection);
    form->SetFields(std::move(fields));
    form->SetCommandText(WithOpenOrder(CommandText));
    form->KeyField = KeyField;
    form->StartKey = StartKey;
    form->SearchString = SearchString;
    form->StartingPosPerform(startField);

    ModalResult = form->ShowModal();
    SelectedKey = ModalResult == mrOk ? form->SelectedKey() : QString("");
    if (ModalResult == mrOk)
        SelectedRow = form->GetDataSet().RowAt(form->GetDataSet().Position()).values;
}

int ChooseSoggetto(QWidget *owner, TZySQLConnection &connection, const QString &sql, const QString &caption)
{
    TExtraLookup lookup{.Connection = &connection, .CommandText = sql, .KeyField = "iAnaId", .Width = 650};
    lookup.ExecLookup(owner, -1, caption, {"", "Cognome", "Nome", "Data nascita", "Luogo nascita"});
    return lookup.SelectedKey.toInt();
}
