#include "platform/data/schema.h"

QString PrimaryKeyOf(TZySQLConnection &connection, const QString &table)
{
    const auto keySql = R"(
        SELECT segment.rdb$field_name
        FROM rdb$relation_constraints pk
        JOIN rdb$index_segments segment ON segment.rdb$index_name = pk.rdb$index_name
        WHERE pk.rdb$relation_name = :name AND pk.rdb$constraint_type = 'PRIMARY KEY')";
    const auto columns = SelectRows(connection, keySql, {{"name", table.toUpper()}});
    return columns.size() == 1 ? columns.front()[0].toString() : QString();
}

FieldList ColumnsOf(TZySQLConnection &connection, const QString &table)
{
    return *TZyQuery(connection, "SELECT * FROM " + table).Fields();
}

int NewKey(TZySQLConnection &connection, const QString &table)
{
    return ToInteger(SelectValue(connection, "SELECT L_iCntId FROM PYSetGetId(:name, 0)", {{"name", table.toUpper()}}));
}

TZyFieldValue GenerateID(TZySQLConnection &connection, const QString &table)
{
    return {{PrimaryKeyOf(connection, table), NewKey(connection, table)}};
}
