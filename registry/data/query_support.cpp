#include "registry/data/query_support.h"

#include "platform/data/door.h"
#include "platform/data/schema.h"

#include <QRegularExpression>

QString D2mdy(QDate date)
{
    return date.toString("MM/dd/yyyy");
}

QString Date2Param(QDate date)
{
    return date.toString(Qt::ISODate);
}

QDate StrFmtToDate(const QString &text, const QString &format, QChar separator)
{
    const QDate date = QDate::fromString(text, format.toLower().replace('m', 'M').replace('/', separator));
    if (!date.isValid())
        throw EZyException(QString("«%1» non è una data valida.").arg(text));
    return date;
}

QString DeleteDblSpaces(QString text)
{
    static const QRegularExpression repeated(R"(( |\r?\n)\1+)");
    return text.replace(repeated, R"(\1)");
}

QString StrConv_apice2(const QString &text)
{
    return QuotedStr(text).sliced(1).chopped(1);
}

QString FmtVal4Query(const QString &value, TFmtValueType kind)
{
    static const char *const forNull[] = {" NULL ", " IS NULL ", " IS NOT NULL "};
    static const char *const beforeValue[] = {"", " = ", " <> "};
    return value.isEmpty() ? QString(forNull[kind]) : beforeValue[kind] + QuotedStr(value);
}

QVariant GetRecordValue(TZySQLConnection &connection, const QString &sql, const QString &fieldName,
                        const TZyFieldValue &params)
{
    const std::optional<Record> row = SelectRow(connection, sql, params);
    return row ? (*row)[fieldName] : QVariant(0);
}

int RecordDuplicate(TZySQLConnection &connection, const QString &tableName, const QString &keyField, int keyValue)
{
    QStringList others;
    for (const TField &column : ColumnsOf(connection, tableName)) {
        if (!SameName(column.name, keyField))
            others << column.name;
    }
    const QString copySql = QString("INSERT INTO %1 (%2, %3) SELECT :newKey, %3 FROM %1 WHERE %2 = :oldKey")
                                .arg(tableName, keyField, others.join(", "));
    const int newKey = ToInteger(GenerateID(connection, tableName)[keyField]);
    if (Execute(connection, copySql, {{"newKey", newKey}, {"oldKey", keyValue}}) != 1)
        Refuse(connection, {.finding = Finding::Deleted, .detail = QString("%1 %2").arg(tableName).arg(keyValue)});
    Write::On(connection).Inserted(tableName, {{keyField, newKey}});
    return newKey;
}

int GetId(TZySQLConnection &connection, const QString &tableName)
{
    return ToInteger(SelectValue(connection, "SELECT iCntId FROM PYGetId(:name)", {{"name", tableName}}));
}

void UnPaddingSearch(TZyDataSet &dataSet, const QString &field, QString &value, bool tryContains)
{
    const int column = dataSet.Fields().IndexOf(field);
    std::optional<QString> containing;
    for (int row = 0, count = dataSet.RecordCount(); row < count; ++row) {
        const QString code = dataSet.RowAt(row)[column].toString();
        if (code.endsWith(value)) {
            value = code;
            return;
        }
        if (tryContains && !containing && code.contains(value))
            containing = code;
    }
    value = containing.value_or(value);
}
