#include "platform/db/query.h"

#include "platform/db/firebird/attachment.h"
#include "platform/db/firebird/statement.h"
#include "platform/db/transaction.h"

TZyQuery::TZyQuery(TZySQLConnection &connection, const QString &sql)
    : connection(connection), sql(CreateParams(sql)), reusable(true)
{
}

TZyQuery::TZyQuery(TZySQLConnection &connection, Verbatim sql)
    : connection(connection), sql{std::move(sql.text), {}}, reusable(false)
{
}

TZyQuery::~TZyQuery()
{
    if (!statement || !reusable)
        return;
    if (const auto attachment = statement->Owner())
        attachment->KeepPrepared(sql.text, std::move(statement));
}

int TZyQuery::ExecSQL(const TZyFieldValue &params)
{
    return ExecPositional(InTextOrder(params));
}

int TZyQuery::ExecPositional(const QVariantList &values)
{
    arguments = values;
    return Run();
}

void TZyQuery::Open(const TZyFieldValue &params)
{
    ExecSQL(params);
}

std::optional<Record> TZyQuery::Fetch()
{
    if (cursorOpen && !statement->Owner()) {
        const int seen = rowsFetched;
        Run();
        while (rowsFetched < seen && Fetch()) {
        }
    }

    std::optional<QVariantList> row;
    if (cursorOpen) {
        row = statement->Fetch();
        cursorOpen = row.has_value();
    } else if (!readAhead.empty()) {
        row = std::move(readAhead.front());
        readAhead.pop_front();
    }
    if (!row)
        return std::nullopt;
    ++rowsFetched;
    return Record{statement->Fields(), std::move(*row)};
}

std::shared_ptr<const FieldList> TZyQuery::Fields()
{
    return Prepared().Fields();
}

firebird::Statement &TZyQuery::Prepared()
{
    const auto &attachment = connection.Attached();
    if (!statement || statement->Owner() != attachment)
        statement = attachment->Prepare(sql.text);
    return *statement;
}

QVariantList TZyQuery::InTextOrder(const TZyFieldValue &params) const
{
    QVariantList values;
    for (const QString &name : sql.names)
        values << params[name];
    return values;
}

int TZyQuery::Run()
{
    firebird::Statement &prepared = Prepared();
    if (prepared.Writes())
        connection.AdmitWrite(sql.text);
    else if (prepared.IsSelect() && connection.Watch())
        connection.Watch()->Reading(sql.text);
    readAhead.clear();
    cursorOpen = false;
    rowsFetched = 0;

    if (prepared.IsSelect() && !connection.InTransaction()) {
        prepared.Execute(arguments, sql.names);
        cursorOpen = true;
        return 0;
    }

    TZyTransaction own(connection);
    const bool started = own.StartTransaction();
    const int changed = prepared.Execute(arguments, sql.names);
    // A cursor ends with its transaction, and the caller may read on after that.
    while (auto row = prepared.Fetch())
        readAhead.push_back(std::move(*row));
    if (started)
        own.Commit();
    return changed;
}

int Execute(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params)
{
    return TZyQuery(connection, sql).ExecSQL(params);
}

std::vector<Record> SelectRows(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params)
{
    TZyQuery query(connection, sql);
    query.Open(params);
    std::vector<Record> rows;
    while (auto row = query.Fetch())
        rows.push_back(std::move(*row));
    return rows;
}

std::optional<Record> SelectRow(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params)
{
    TZyQuery query(connection, sql);
    query.Open(params);
    return query.Fetch();
}

QVariant SelectValue(TZySQLConnection &connection, const QString &sql, const TZyFieldValue &params)
{
    const auto row = SelectRow(connection, sql, params);
    return row ? (*row)[0] : QVariant();
}

Record ExecProc(TZySQLConnection &connection, const QString &procedure, const TZyFieldValue &inputs)
{
    const auto inputsSql = R"(
        SELECT rdb$parameter_name
        FROM rdb$procedure_parameters
        WHERE rdb$procedure_name = :name AND rdb$package_name IS NULL AND rdb$parameter_type = 0
        ORDER BY rdb$parameter_number)";
    QStringList parameters;
    for (const Record &input : SelectRows(connection, inputsSql, {{"name", procedure.toUpper()}}))
        parameters << ':' + input[0].toString();
    const QString call = QString("EXECUTE PROCEDURE %1 %2").arg(procedure, parameters.join(", "));
    return SelectRow(connection, call, inputs).value_or(Record{std::make_shared<FieldList>(), {}});
}
