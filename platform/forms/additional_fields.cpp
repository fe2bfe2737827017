#include "platform/forms/additional_fields.h"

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

QString ValueColumnOf(const Record &definition)
{
    return definition["iXTabId"].isNull() ? "sXValTesto" : "iXTvlId";
}

/// One row for the subject, with a field for each definition.
QString ValuesSql(const std::vector<Record> &definitions)
{
    QStringList columns{"ana.iAnaId"};
    for (const Record &definition : definitions) {
        columns << QString("(SELECT %1 FROM TXVal_ValoriCA val WHERE val.iAnaId = ana.iAnaId AND val.iXDefId = %2) %3")
                       .arg(ValueColumnOf(definition), definition["iXDefId"].toString(), FieldOf(definition));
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

    const auto follow = [this, &source] { xqcValues->Reopen({{"iAnaId", source.DataSet()->Value("iAnaId")}}); };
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

void TfrZyCampiAgg::Save()
{
    TZySQLConnection &connection = xqcValues->Connection();
    for (const Record &definition : definitions) {
        const QVariant value = xqcValues->Value(FieldOf(definition));
        if (value == xqcValues->OldValue(FieldOf(definition)))
            continue;
        TZyFieldValue row{{"iAnaId", xqcValues->Value("iAnaId")}, {"iXDefId", definition["iXDefId"]}, {"val", value}};
        Execute(connection, "DELETE FROM TXVal_ValoriCA WHERE iAnaId = :iAnaId AND iXDefId = :iXDefId", row);
        if (value.isNull())
            continue;
        row.Add("iXValId", NewKey(connection, "TXVal_ValoriCA"));
        Execute(
            connection,
            QString(
                "INSERT INTO TXVal_ValoriCA (iXValId, iAnaId, iXDefId, %1) VALUES (:iXValId, :iAnaId, :iXDefId, :val)")
                .arg(ValueColumnOf(definition)),
            row);
    }
}
