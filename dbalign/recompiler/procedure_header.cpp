#include "dbalign/recompiler/procedure_header.h"

#include "platform/db/query.h"

#include <QHash>

namespace {

// The character set and the collation are NULL where they go without saying. A parameter declared by a domain or a
// column inherits its type, and states only what it adds to it.
const auto parametersSql = R"(
    SELECT param.rdb$parameter_name AS name, param.rdb$parameter_type AS direction,
           IIF(field.rdb$field_name STARTING WITH 'RDB$', NULL, field.rdb$field_name) AS domain_name,
           param.rdb$parameter_mechanism AS type_of,
           param.rdb$relation_name AS table_name, param.rdb$field_name AS column_name,
           field.rdb$field_type AS field_type, ABS(field.rdb$field_sub_type) AS numeric_kind,
           ABS(field.rdb$field_precision) AS digits, ABS(field.rdb$field_scale) AS decimals,
           COALESCE(field.rdb$character_length, field.rdb$field_length / charset.rdb$bytes_per_character,
                    field.rdb$field_length) AS characters,
           field.rdb$field_sub_type AS blob_kind, NULLIF(field.rdb$segment_length, 80) AS segment_size,
           NULLIF(charset.rdb$character_set_name,
                  (SELECT COALESCE(rdb$character_set_name, 'NONE') FROM rdb$database)) AS charset_name,
           own.rdb$collation_name AS own_collation,
           NULLIF(inherited.rdb$collation_name, charset.rdb$default_collate_name) AS type_collation,
           param.rdb$null_flag AS required, param.rdb$default_source AS default_source
    FROM rdb$procedure_parameters param
    JOIN rdb$fields field ON field.rdb$field_name = param.rdb$field_source
    LEFT JOIN rdb$character_sets charset ON charset.rdb$character_set_id = field.rdb$character_set_id
    LEFT JOIN rdb$collations own
           ON own.rdb$character_set_id = field.rdb$character_set_id AND own.rdb$collation_id = param.rdb$collation_id
    LEFT JOIN rdb$collations inherited
           ON inherited.rdb$character_set_id = field.rdb$character_set_id
          AND inherited.rdb$collation_id = field.rdb$collation_id
    WHERE param.rdb$procedure_name = :procedure_name AND param.rdb$package_name IS NULL
    ORDER BY param.rdb$parameter_type, param.rdb$parameter_number)";

enum FieldType { Char = 14, VarChar = 37, Blob = 261 };
constexpr int textBlob = 1;

const QHash<int, QString> plainTypes = {{7, "SMALLINT"}, {8, "INTEGER"}, {10, "FLOAT"},
                                        {12, "DATE"},    {13, "TIME"},   {35, "TIMESTAMP"}};
const QHash<int, QString> numericKinds = {{1, "NUMERIC"}, {2, "DECIMAL"}};

/// The keyword and the name, when the catalogue has a name.
QString Clause(const char *keyword, const QVariant &name)
{
    return name.isNull() ? QString() : keyword + QuotedName(name.toString());
}

QString BlobType(const Record &parameter)
{
    const int kind = parameter["blob_kind"].toInt();
    QString type = "BLOB";
    if (kind != 0)
        type += QString(" SUB_TYPE %1").arg(kind);
    if (const int size = parameter["segment_size"].toInt(); size > 0)
        type += QString(" SEGMENT SIZE %1").arg(size);
    return kind == textBlob ? type + Clause(" CHARACTER SET ", parameter["charset_name"]) : type;
}

QString getParamType(const Record &parameter, const QString &procedure)
{
    if (!parameter["table_name"].isNull())
        return Clause("TYPE OF COLUMN ", parameter["table_name"]) + Clause(".", parameter["column_name"]);
    if (!parameter["domain_name"].isNull())
        return Clause(parameter["type_of"].toBool() ? "TYPE OF " : "", parameter["domain_name"]);

    const int type = parameter["field_type"].toInt();
    const int digits = parameter["digits"].toInt();
    const int decimals = parameter["decimals"].toInt();
    if (digits != 0 || decimals != 0) {
        const QString kind = numericKinds.value(parameter["numeric_kind"].toInt());
        return kind.isEmpty() ? QString::number(type) : QString("%1(%2,%3)").arg(kind).arg(digits).arg(decimals);
    }
    if (type == Char || type == VarChar) {
        return QString("%1(%2)").arg(type == Char ? "CHAR" : "VARCHAR", parameter["characters"].toString()) +
               Clause(" CHARACTER SET ", parameter["charset_name"]);
    }
    if (type == Blob)
        return BlobType(parameter);
    if (plainTypes.contains(type))
        return plainTypes[type];

    throw UnrecognisedParameterType(QString("Stored procedure: %1\r\n  Param Name: %2\r\n  Type: %3\r\n"
                                            "  Il tipo del parametro non è stato riconosciuto!!!\r\n"
                                            "La stored procedure non verrà ricompilata")
                                        .arg(procedure.toUpper(), parameter["name"].toString(), QString::number(type)));
}

QString Declaration(const Record &parameter, const QString &procedure)
{
    QString declaration = QuotedName(parameter["name"].toString()) + ' ' + getParamType(parameter, procedure);
    if (parameter["required"].toBool())
        declaration += " NOT NULL";
    const bool inheritsType = !parameter["table_name"].isNull() || !parameter["domain_name"].isNull();
    const bool namesCollation = inheritsType || !parameter["own_collation"].isNull();
    declaration += Clause(" COLLATE ", parameter[namesCollation ? "own_collation" : "type_collation"]);
    if (!parameter["default_source"].isNull())
        declaration += ' ' + parameter["default_source"].toString();
    return declaration;
}

} // namespace

QString QuotedName(const QString &name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString ProcedureHeader(TZySQLConnection &connection, const QString &procedure)
{
    QStringList inputs;
    QStringList outputs;
    for (const Record &parameter : SelectRows(connection, parametersSql, {{"procedure_name", procedure}}))
        (parameter["direction"].toInt() == 0 ? inputs : outputs) << Declaration(parameter, procedure);

    QString header = "ALTER PROCEDURE " + QuotedName(procedure) + ' ';
    if (!inputs.isEmpty())
        header += " ( \r\n" + inputs.join(",\r\n") + (outputs.isEmpty() ? ")" : " ) \r\n");
    if (!outputs.isEmpty())
        header += " RETURNS (  \r\n" + outputs.join(",\r\n") + ')';
    return header + " AS";
}
