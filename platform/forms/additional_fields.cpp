#include "platform/forms/additional_fields.h"

#include "platform/data/door.h"
#include "platform/data/schema.h"

namespace {

const auto definitionsSql = R"(
    SELECT def.iXDefId, def.sXDefSDesc, deftab.iXTabId
    FROM TXDef_DefCA def
    LEFT JOIN TXDefTab deftab ON deftab.iXDefId = def.iXDefId
    WHERE def.sXDefTabella = UPPER(:sXDefTabella) AND (def.iCagId IS NULL OR def.iCagId = :iCagId)
    ORDER BY def.iXDefOrdine, def.iXDefId)";

const auto pickListSql = "SELECT iXTvlId, sXTvlDesc FROM TXTvl_ValoriTab WHERE iXTabId = :iXTabId";

QString FieldOf(const Record &definition)
{
    return "Campo" + definition["iXDefId"].toString();
}

/// The version of the value's row as read, which the save compares: NULL when the subject had no value.
QString VersionOf(const Record &definition)
{
    return "Versione" + definition["iXDefId"].toString();
}

QString ValueColumnOf(const Record &definition)
{
    return definition["iXTabId"].isNull() ? "sXValTesto" : "iXTvlId";
}

/// One row for the subject, with a field for each definition, and the version of the row that holds it.
QString ValuesSql(const std::vector<Record> &definitions)
{
    QStringList columns{"ana.iAnaId"};
    const auto value =
        QString("(SELECT %1 FROM TXVal_ValoriCA val WHERE val.iAnaId = ana.iAnaId AND val.iXDefId = %2) %3");
    for (const Record &definition : definitions) {
        const QString definitionKey = definition["iXDefId"].toString();
        columns << value.arg(ValueColumnOf(definition), definitionKey, FieldOf(definition))
                << value.arg("RDB$RECORD_VERSION", definitionKey, VersionOf(definition));
    }
    return QString("SELECT %1 FROM TAna_Anagrafiche ana WHERE ana.iAnaId = :iAnaId").arg(columns.join(", "));
}

} // namespace

TfrZyCampiAgg::TfrZyCampiAgg(QWidget *parent, TZyDataSource &source, const QString &tableName, int category)
    : FieldPanel(parent), xqcValues(new TZyQueryCollection(this, "xqcValues")),
      xdsValues(new TZyDataSource(this, "xdsValues")),
      definitions(SelectRows(source.DataSet()->Connection(), definitionsSql,
                             {{"sXDefTabella", tableName}, {"iCagId", category}}))
{
    layout()->setContentsMargins(0, 0, 0, 0);
    xqcValues->SetDBConnection(&source.DataSet()->Connection());
    xqcValues->SetCommandText(ValuesSql(definitions));
    xqcValues->OnSaveExtras.Add(this, &TfrZyCampiAgg::Save);
    source.DataSet()->AddCompanion(xqcValues);
    xdsValues->SetDataSet(xqcValues);
    xdsValues->BeforeOperation.Add(this, [&source] { source.Edit(); });
    for (const Record &definition : definitions)
        AddEdit(definition);

    // In an edit the subject's collection reads its companions again itself, keeping what she typed (F5).
    const auto follow = [this, &source] {
        if (!xqcValues->IsEditing())
            xqcValues->Reopen({{"iAnaId", source.DataSet()->Value("iAnaId")}});
    };
    source.OnDataChange.Add(this, follow);
    follow();

    const auto shareAccess = [this, &source] { xdsValues->SetReadOnly(!source.CanModify()); };
    source.OnDataChange.Add(this, shareAccess);
    source.OnAccessChange.Add(this, shareAccess);
    shareAccess();
}

void TfrZyCampiAgg::AddEdit(const Record &definition)
{
    PageBuilder page(this, xdsValues);
    const QString field = FieldOf(definition);
    const QString label = definition["sXDefSDesc"].toString().replace('&', "&&");
    if (definition["iXTabId"].isNull()) {
        page.Text("xde" + field, label, field);
        return;
    }
    page.Lookup("xde" + field, label, {.list = pickListSql, .key = "iXTvlId", .shows = "sXTvlDesc", .field = field})
        ->SetListParams({{"iXTabId", definition["iXTabId"]}});
}

/// A value is its own row: the one that she changes must still be as she saw it, or absent if she saw none, so that
/// a colleague's value is neither replaced nor erased unseen.
void TfrZyCampiAgg::Save()
{
    TZySQLConnection &connection = xqcValues->Connection();
    Write &write = Write::On(connection);
    for (const Record &definition : definitions) {
        const QVariant value = xqcValues->Value(FieldOf(definition));
        if (value == xqcValues->OldValue(FieldOf(definition)))
            continue;
        const TZyFieldValue where{{"iAnaId", xqcValues->Value("iAnaId")}, {"iXDefId", definition["iXDefId"]}};
        write.Require({{"TXVal_ValoriCA", where, xqcValues->OldValue(VersionOf(definition))}});
        TZyFieldValue row = where;
        row.Add("val", value);
        Execute(connection, "DELETE FROM TXVal_ValoriCA WHERE iAnaId = :iAnaId AND iXDefId = :iXDefId", row);
        if (value.isNull()) {
            write.Deleted("TXVal_ValoriCA", where);
            continue;
        }
        row.Add("iXValId", NewKey(connection, "TXVal_ValoriCA"));
        write.Inserted("TXVal_ValoriCA", {{"iXValId", row["iXValId"]}});
        const QString insertSql =
            "INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, %1) VALUES (:iXValId, :iAnaId, :iXDefId, :val)";
        try {
            Execute(connection, insertSql.arg(ValueColumnOf(definition)), row);
        } catch (const EZyDatabaseError &error) {
            // Two clerks who give the field its first value at once both found none.
            if (error.GetReason() == EZyDatabaseError::Reason::Duplicate)
                Refuse(connection, {.finding = Finding::Came, .detail = error.Detail()});
            throw;
        }
    }
}
