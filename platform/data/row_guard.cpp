#include "platform/data/row_guard.h"

#include "platform/data/schema.h"
#include "platform/data/statement_shape.h"

#include <map>
#include <ranges>

namespace {

/// For each column of a view that shows a column of a table, the table and that column: "TABLE.COLUMN". Views of
/// views are followed down to their tables. Empty for what is not a view.
std::map<QString, QString> OriginsOf(TZySQLConnection &connection, const QString &view, int depth = 0)
{
    const auto originSql = R"(
        SELECT TRIM(rf.rdb$field_name), TRIM(vr.rdb$relation_name), TRIM(rf.rdb$base_field)
        FROM rdb$relation_fields rf
        JOIN rdb$view_relations vr
          ON vr.rdb$view_name = rf.rdb$relation_name AND vr.rdb$view_context = rf.rdb$view_context
        WHERE rf.rdb$relation_name = :view)";
    std::map<QString, QString> origins;
    std::map<QString, std::map<QString, QString>> below;
    for (const Record &row : SelectRows(connection, originSql, {{"view", view}})) {
        const QString table = row[1].toString();
        const QString column = row[2].toString();
        if (depth < 8 && !below.contains(table))
            below[table] = OriginsOf(connection, table, depth + 1);
        const auto &deeper = below[table];
        const auto further = deeper.find(column);
        origins[row[0].toString()] = further != deeper.end() ? further->second : table + '.' + column;
    }
    return origins;
}

} // namespace

RowGuard::RowGuard(TZySQLConnection &connection, const QString &select, const QStringList &written) : reading(select)
{
    std::map<QString, QString> keys; // of the written tables that have a key of one column
    for (const QString &table : written) {
        if (!table.isEmpty() && !keys.contains(table.toUpper()))
            keys[table.toUpper()] = PrimaryKeyOf(connection, table);
    }
    std::erase_if(keys, [](const auto &each) { return each.second.isEmpty(); });

    const std::shared_ptr<const FieldList> fields = TZyQuery(connection, select).Fields();
    width = static_cast<int>(fields->size());
    // Under DISTINCT only a key that the SELECT shows already, from the same reading, tells no more rows apart.
    const bool distinct = IsDistinct(select);
    const auto shows = [&](const QString &table, const QString &qualifier, const QString &column) {
        return !distinct || std::ranges::any_of(*fields, [&](const TField &field) {
            return SameName(field.table, table) && SameName(field.source, qualifier) && SameName(field.column, column);
        });
    };
    QStringList columns;
    const auto add = [&](const QString &table, const QString &keyColumn, const QString &version) {
        const int number = static_cast<int>(stamps.size());
        columns << QString("%1 AS ZYSTAMPKEY%2").arg(keyColumn).arg(number)
                << QString("%1 AS ZYSTAMPVERSION%2").arg(version).arg(number);
        stamps.push_back({table, keys[table], width + 2 * number, width + 2 * number + 1});
    };
    std::map<QString, std::map<QString, QString>> views;
    for (const auto &[name, qualifier] : TablesOf(select)) {
        if (keys.contains(name)) {
            if (shows(name, qualifier, keys[name]))
                add(name, QString("%1.%2").arg(qualifier, keys[name]), qualifier + ".RDB$RECORD_VERSION");
            continue;
        }
        if (!views.contains(name))
            views[name] = OriginsOf(connection, name);
        // A view of several tables has no version of its own: the table's row is found by the key that it shows.
        for (const auto &[shown, origin] : views[name]) {
            const QString table = origin.section('.', 0, 0);
            if (keys.contains(table) && origin.section('.', 1) == keys[table]) {
                const QString keyColumn = QString("%1.%2").arg(qualifier, shown);
                if (!shows(name, qualifier, shown))
                    continue;
                add(table, keyColumn,
                    QString("(SELECT ZYSTAMP.RDB$RECORD_VERSION FROM %1 ZYSTAMP WHERE ZYSTAMP.%2 = %3)")
                        .arg(table, keys[table], keyColumn));
            }
        }
    }

    const QString stamped = WithColumns(select, columns);
    if (stamped.isEmpty()) {
        stamps.clear();
        return;
    }
    reading = stamped;
}

Found RowGuard::Compare(Write &write, const QVariantList &asRead, const ReadAgain &readAgain) const
{
    std::vector<SeenRow> seen;
    bool absent = false;
    for (const Stamp &stamp : stamps) {
        const QVariant key = asRead.value(stamp.keyColumn);
        absent = absent || key.isNull();
        if (!key.isNull())
            seen.push_back({stamp.table, {{stamp.key, key}}, asRead.value(stamp.versionColumn)});
    }
    Found first;
    for (const Found &found : write.Compare(seen)) {
        if (found.finding == Finding::Deleted) {
            first = found;
            break;
        }
        if (first.finding == Finding::Same)
            first = found;
    }
    if (first.finding == Finding::Same && !absent)
        return first;

    const std::optional<std::vector<QVariantList>> now = readAgain();
    // A row that was absent and cannot be looked for again is left to the database's own keys: refusing it would
    // refuse her every time, F5 or not.
    if (!now && first.finding == Finding::Same)
        return first;
    if (now && std::ranges::any_of(*now, [&](const QVariantList &row) { return Shows(asRead, row); }))
        return {};
    if (first.finding != Finding::Same)
        return first;
    const auto came = std::ranges::find_if(*now, [&](const QVariantList &row) { return VersionIn(row) != 0; });
    return {Finding::Came, came == now->end() ? 0 : VersionIn(*came), {}};
}

qint64 RowGuard::VersionIn(const QVariantList &row) const
{
    for (const Stamp &stamp : stamps) {
        if (!row.value(stamp.keyColumn).isNull())
            return row.value(stamp.versionColumn).toLongLong();
    }
    return 0;
}

QVariant RowGuard::VersionOf(const QVariantList &row, const QString &table, const QVariant &key) const
{
    for (const Stamp &stamp : stamps) {
        if (SameName(stamp.table, table) && row.value(stamp.keyColumn) == key)
            return row.value(stamp.versionColumn);
    }
    return {};
}

bool RowGuard::Shows(const QVariantList &asRead, const QVariantList &now) const
{
    const auto sameRow = [&](const Stamp &stamp) {
        const QVariant &read = asRead.value(stamp.keyColumn);
        const QVariant &found = now.value(stamp.keyColumn);
        return read.isNull() ? found.isNull() : read == found;
    };
    const auto sameValue = [&](int column) {
        const QVariant &read = asRead.value(column);
        const QVariant &found = now.value(column);
        return read.isNull() ? found.isNull() : !found.isNull() && read == found;
    };
    return std::ranges::all_of(stamps, sameRow) && std::ranges::all_of(std::views::iota(0, width), sameValue);
}
