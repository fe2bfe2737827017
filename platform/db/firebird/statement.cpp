#include "platform/db/firebird/statement.h"

#include "platform/db/firebird/attachment.h"
#include "platform/db/firebird/observer.h"
#include "platform/db/firebird/status.h"

#include <climits>
#include <utility>

namespace firebird {
namespace {

// An item of an information block is a tag byte, a length of two bytes and a value of that length.
constexpr int itemHeader = 3;

short ItemLength(const char *item)
{
    return static_cast<short>(isc_vax_integer(item + 1, 2));
}

int ItemValue(const char *item)
{
    return isc_vax_integer(item + itemHeader, ItemLength(item));
}

} // namespace

Statement::Statement(const std::shared_ptr<Attachment> &attachment, const QString &sql) : owner(attachment), text(sql)
{
    try {
        Prepare(*attachment, sql);
    } catch (...) {
        Release(DSQL_drop);
        throw;
    }
}

Statement::~Statement()
{
    Release(DSQL_drop);
}

std::shared_ptr<Attachment> Statement::Owner() const
{
    auto attachment = owner.lock();
    return attachment && !attachment->Lost() ? attachment : nullptr;
}

bool Statement::IsSelect() const
{
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

bool Statement::Writes() const
{
    switch (type) {
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_ddl:
    case isc_info_sql_stmt_exec_procedure:
    case isc_info_sql_stmt_set_generator:
        return true;
    default:
        return false;
    }
}

int Statement::Execute(const QVariantList &values, const QStringList &names)
{
    const auto attachment = Owner();
    CloseCursor();
    Bind(*attachment, values, names);
    if (ChangesSchema()) {
        attachment->ForgetPrepared();
        attachment->ChangeSchema();
    }

    const bool returnsRow = !IsSelect() && output.Count() > 0;
    isc_tr_handle *transaction = attachment->Transaction();
    attachment->Check(attachment->Call([&](ISC_STATUS *status) {
        isc_dsql_execute2(status, transaction, &handle, SQL_DIALECT_V6, input.Descriptor(),
                          returnsRow ? output.Descriptor() : nullptr);
    }));
    if (observer)
        observer->Executed(*this, *input.Descriptor());
    cursorOpen = IsSelect();
    if (returnsRow)
        returnedRow = output.Read(*attachment);
    return RowsChanged(*attachment);
}

std::optional<QVariantList> Statement::Fetch()
{
    if (!cursorOpen)
        return std::exchange(returnedRow, std::nullopt);

    constexpr ISC_STATUS noMoreRows = 100;
    const auto attachment = Owner();
    bool found = false;
    const Status status = attachment->Call([&](ISC_STATUS *status) {
        found = isc_dsql_fetch(status, &handle, SQL_DIALECT_V6, output.Descriptor()) != noMoreRows;
    });
    if (observer)
        observer->Fetched(*this, found);
    if (!found) {
        CloseCursor();
        return std::nullopt;
    }
    attachment->Check(status);
    return output.Read(*attachment);
}

void Statement::CloseCursor() noexcept
{
    returnedRow.reset();
    if (std::exchange(cursorOpen, false))
        Release(DSQL_close);
}

void Statement::Prepare(Attachment &attachment, const QString &sql)
{
    // The text goes as a C string: the server would run only what stands before the zero.
    if (sql.contains(QChar::Null))
        throw EZyDatabaseError(EZyDatabaseError::Reason::BadValue, "Il testo contiene un carattere non valido.");

    attachment.Check(attachment.Call(
        [&](ISC_STATUS *status) { isc_dsql_allocate_statement(status, attachment.Handle(), &handle); }));
    isc_tr_handle *transaction = attachment.Transaction();
    const QByteArray text = sql.toUtf8();
    attachment.Check(attachment.Call([&](ISC_STATUS *status) {
        isc_dsql_prepare(status, transaction, &handle, 0, text.constData(), SQL_DIALECT_V6, nullptr);
    }));

    type = ItemValue(Information(attachment, isc_info_sql_stmt_type).constData());
    input.Describe([&](XSQLDA *descriptor) {
        attachment.Check(attachment.Call(
            [&](ISC_STATUS *status) { isc_dsql_describe_bind(status, &handle, SQL_DIALECT_V6, descriptor); }));
    });
    output.Describe([&](XSQLDA *descriptor) {
        attachment.Check(attachment.Call(
            [&](ISC_STATUS *status) { isc_dsql_describe(status, &handle, SQL_DIALECT_V6, descriptor); }));
    });
    FieldList described = output.Fields();
    if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
        const QStringList sources = SourcesOfFields(attachment);
        for (qsizetype index = 0; index < sources.size() && index < static_cast<qsizetype>(described.size()); ++index)
            described[index].source = described[index].table.isEmpty() ? QString() : sources[index];
    }
    fields = std::make_shared<const FieldList>(std::move(described));
}

/// The name or alias of the table that each output column comes from, in the order of the columns.
QStringList Statement::SourcesOfFields(Attachment &attachment)
{
    const char items[] = {isc_info_sql_select, isc_info_sql_describe_vars, isc_info_sql_sqlda_seq,
                          isc_info_sql_relation_alias, isc_info_sql_describe_end};
    // Room for the longest alias of every column, so that the answer is never cut.
    QByteArray block(64 + output.Count() * 300, isc_info_end);
    attachment.Check(attachment.Call([&](ISC_STATUS *status) {
        isc_dsql_sql_info(status, &handle, sizeof(items), items,
                          static_cast<short>(std::min<qsizetype>(block.size(), SHRT_MAX)), block.data());
    }));

    QStringList sources(output.Count());
    int column = -1;
    for (const char *item = block.constData(), *end = item + block.size(); item < end && *item != isc_info_end;) {
        switch (*item) {
        case isc_info_sql_select:
        case isc_info_sql_describe_end:
            ++item;
            continue;
        case isc_info_sql_sqlda_seq:
            column = ItemValue(item) - 1;
            break;
        case isc_info_sql_relation_alias:
            if (column >= 0 && column < sources.size())
                sources[column] = QString::fromUtf8(item + itemHeader, ItemLength(item));
            break;
        case isc_info_truncated:
            return sources;
        default:
            break;
        }
        item += itemHeader + ItemLength(item);
    }
    return sources;
}

void Statement::Bind(Attachment &attachment, const QVariantList &values, const QStringList &names)
{
    if (values.size() != input.Count()) {
        throw EZyInternalError(
            QString("L'istruzione ha %1 parametri, ma ha ricevuto %2 valori.").arg(input.Count()).arg(values.size()));
    }
    for (int index = 0; index < input.Count(); ++index) {
        try {
            input.Write(attachment, index, values[index]);
        } catch (const EZyDatabaseError &error) {
            throw EZyDatabaseError(error.GetReason(), error.Message(), error.Detail(), names.value(index));
        }
    }
}

QByteArray Statement::Information(Attachment &attachment, char item)
{
    QByteArray block(64, isc_info_end);
    attachment.Check(attachment.Call([&](ISC_STATUS *status) {
        isc_dsql_sql_info(status, &handle, 1, &item, static_cast<short>(block.size()), block.data());
    }));
    return block;
}

int Statement::RowsChanged(Attachment &attachment)
{
    if (type != isc_info_sql_stmt_insert && type != isc_info_sql_stmt_update && type != isc_info_sql_stmt_delete)
        return 0;
    const QByteArray block = Information(attachment, isc_info_sql_records);
    int changed = 0;
    for (const char *item = block.constData() + itemHeader; *item != isc_info_end;
         item += itemHeader + ItemLength(item)) {
        if (*item != isc_info_req_select_count)
            changed += ItemValue(item);
    }
    return changed;
}

void Statement::Release(unsigned short how) noexcept
{
    if (const auto attachment = handle ? Owner() : nullptr)
        attachment->Call([&](ISC_STATUS *status) { isc_dsql_free_statement(status, &handle, how); });
}

} // namespace firebird
