#include "platform/data/row_guard.h"

#include "platform/data/schema.h"

#include <set>

namespace {

/// Computed columns are left out: their value may follow other tables, which the save does not write.
std::set<QString> StoredColumnsOf(TZySQLConnection &connection, const QString &table)
{
    const auto storedSql = R"(
        SELECT TRIM(rf.rdb$field_name)
        FROM rdb$relation_fields rf
        JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
        WHERE rf.rdb$relation_name = :name AND f.rdb$computed_blr IS NULL)";
    std::set<QString> columns;
    for (const Record &row : SelectRows(connection, storedSql, {{"name", table}}))
        columns.insert(row[0].toString());
    return columns;
}

bool SameValue(const QVariant &stored, const QVariant &read)
{
    return stored.isNull() == read.isNull() && (stored.isNull() || stored == read);
}

} // namespace

RowGuard::RowGuard(TZySQLConnection &connection, const FieldList &fields, const QStringList &written)
{
    std::set<QString> seen;
    for (const QString &writtenTable : written) {
        const QString name = writtenTable.toUpper();
        if (name.isEmpty() || !seen.insert(name).second)
            continue;
        const QString key = PrimaryKeyOf(connection, name);
        const auto isKey = [&](const TField &field) {
            return SameName(field.table, name) && SameName(field.column, key);
        };
        const auto keyField = std::ranges::find_if(fields, isKey);
        if (key.isEmpty() || keyField == fields.end())
            continue;
        // A table read twice, in a join with itself or in a sub-select, is two rows: the one whose key the list reads
        // is the one saved, and when it reads both keys it is not known which.
        const QString source = keyField->source;
        const auto fromTable = [&](const TField &field) {
            return SameName(field.table, name) && SameName(field.source, source);
        };
        if (std::any_of(keyField + 1, fields.end(),
                        [&](const TField &field) { return isKey(field) && !fromTable(field); }))
            continue;

        Table table{.name = name};
        const std::set<QString> stored = StoredColumnsOf(connection, name);
        const FieldList columns = ColumnsOf(connection, name);
        QStringList selected;
        for (int index = 0; index < static_cast<int>(fields.size()); ++index) {
            const TField &field = fields[index];
            if (!fromTable(field))
                continue;
            const QString column = field.column.toUpper();
            if (column == key) {
                if (table.keyField < 0)
                    table.keyField = index;
                continue;
            }
            // A cast may give another form of the value; then the field is not the column.
            const TField &original = columns[columns.IndexOf(column)];
            if (!stored.contains(column) || selected.contains(column) || original.type != field.type ||
                original.size != field.size)
                continue;
            table.fields.push_back(index);
            selected << column;
        }
        table.sql = QString("SELECT %1 FROM %2 WHERE %3 = :key WITH LOCK")
                        .arg(selected.isEmpty() ? key : selected.join(", "), name, key);
        tables.push_back(std::move(table));
    }
}

void RowGuard::Require(TZySQLConnection &connection, const QVariantList &asRead) const
{
    for (const Table &table : tables) {
        const QVariant key = asRead.at(table.keyField);
        if (key.isNull())
            continue;
        const std::optional<Record> stored = SelectRow(connection, table.sql, {{"key", key}});
        if (!stored) {
            throw EZyException("L'elemento è stato cancellato da un altro utente: premere F5 per rileggere l'elenco.",
                               QString("%1 %2").arg(table.name, key.toString()));
        }
        for (int column = 0; column < static_cast<int>(table.fields.size()); ++column) {
            if (!SameValue((*stored)[column], asRead.at(table.fields[column]))) {
                throw EZyException(
                    "L'elemento è stato modificato da un altro utente: premere F5 per rileggerlo.",
                    QString("%1.%2 %3").arg(table.name, stored->fields->at(column).name, key.toString()));
            }
        }
    }
}
