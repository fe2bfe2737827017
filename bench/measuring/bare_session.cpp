#include "bench/measuring/bare_session.h"

#include "platform/db/errors.h"

#include <QScopeGuard>

#include <span>

using Step = firebird::Observer::Step;

namespace {

constexpr ISC_STATUS noMoreRows = 100;
/// An item of an information block is a tag byte, a length of two bytes and a value of that length.
constexpr int itemHeader = 3;

QByteArray ValueOfItem(const char *item)
{
    return {item + itemHeader, static_cast<ISC_USHORT>(isc_vax_integer(item + 1, 2))};
}

bool Attaches(const Recording::value_type &entry)
{
    const auto *step = std::get_if<Step>(&entry);
    return step && *step == Step::Attach;
}

/// A descriptor of parameters or of columns, with a buffer for each.
class Descriptor
{
public:
    Descriptor()
    {
        Get()->version = SQLDA_VERSION1;
        Get()->sqln = mostItems;
    }

    XSQLDA *Get() { return reinterpret_cast<XSQLDA *>(bytes.data()); }
    std::span<XSQLVAR> Items() { return {&Get()->sqlvar[0], static_cast<size_t>(Get()->sqld)}; }

    void Allocate()
    {
        for (XSQLVAR &item : Items()) {
            // The null flag, and after it the value with the length of a text.
            std::vector<qint64> &buffer = buffers.emplace_back(item.sqllen / sizeof(qint64) + 3);
            item.sqlind = reinterpret_cast<ISC_SHORT *>(buffer.data());
            item.sqldata = reinterpret_cast<char *>(&buffer[1]);
            item.sqltype |= 1;
        }
    }

    void Fill(const std::vector<Execution::Parameter> &values)
    {
        for (size_t index = 0; const Execution::Parameter &value : values) {
            XSQLVAR &item = Items()[index++];
            *item.sqlind = value ? 0 : -1;
            if (value) {
                item.sqltype = value->first;
                std::ranges::copy(value->second, item.sqldata);
            }
        }
    }

private:
    static constexpr int mostItems = 64;

    alignas(XSQLDA) std::array<char, XSQLDA_LENGTH(mostItems)> bytes{};
    std::vector<std::vector<qint64>> buffers;
};

} // namespace

struct BareSession::Prepared
{
    ~Prepared()
    {
        ISC_STATUS_ARRAY ignored;
        isc_dsql_free_statement(ignored, &handle, DSQL_drop);
    }

    isc_stmt_handle handle = 0;
    int type = 0;
    Descriptor input;
    Descriptor output;
};

BareSession::BareSession(QString database) : database(std::move(database)) {}

BareSession::~BareSession()
{
    Detach();
}

double BareSession::Replay(const Recording &recording)
{
    if (!attachment && !recording.empty() && !Attaches(recording.front()))
        Attach();
    QElapsedTimer timer;
    timer.start();
    Play(recording, [this](const Execution &execution) { Run(execution); });
    const double milliseconds = Milliseconds(timer);
    // An operation that opens the database wants it to itself.
    if (std::ranges::any_of(recording, Attaches))
        Detach();
    return milliseconds;
}

std::map<QString, StatementCost> BareSession::Examine(const Recording &recording)
{
    const auto leave = qScopeGuard([this] { Detach(); });
    if (!attachment)
        Attach();
    std::map<QString, StatementCost> costs;
    Play(recording, [&](const Execution &execution) {
        StatementCost &cost = costs[execution.sql];
        if (cost.runs++ == 0)
            cost.plan = PlanOf(execution.sql);
        Counters before = RowsRead();
        QElapsedTimer timer;
        timer.start();
        Run(execution);
        cost.milliseconds += Milliseconds(timer);
        for (const auto &[table, count] : RowsRead()) {
            if (count > before[table]) {
                int &most = cost.rowsRead[TableName(table)];
                most = std::max(most, count - before[table]);
            }
        }
    });
    return costs;
}

void BareSession::Play(const Recording &recording, const std::function<void(const Execution &)> &run)
{
    for (const auto &entry : recording) {
        if (const auto *execution = std::get_if<Execution>(&entry))
            run(*execution);
        else
            Take(std::get<Step>(entry));
    }
}

void BareSession::Take(Step step)
{
    // The program's own options: a wait for a lock that times out costs more to start than one without an end.
    static const char writes[] = {isc_tpb_version3,
                                  isc_tpb_write,
                                  isc_tpb_read_committed,
                                  isc_tpb_rec_version,
                                  isc_tpb_wait,
                                  isc_tpb_lock_timeout,
                                  1,
                                  3};
    switch (step) {
    case Step::Attach:
        return Attach();
    case Step::Start:
        isc_start_transaction(status, &writing, 1, &attachment, static_cast<int>(sizeof writes), writes);
        break;
    case Step::Commit:
        isc_commit_transaction(status, &writing);
        break;
    case Step::Rollback:
        isc_rollback_transaction(status, &writing);
        break;
    }
    Check();
}

void BareSession::Attach()
{
    Detach();
    QByteArray block(1, isc_dpb_version1);
    for (const auto &[tag, text] : {std::pair<char, QByteArray>(isc_dpb_user_name, "SYSDBA"),
                                    {isc_dpb_lc_ctype, "UTF8"},
                                    {isc_dpb_utf8_filename, ""},
                                    {isc_dpb_config, "Providers=Engine12"}})
        block.append(tag).append(static_cast<char>(text.size())).append(text);
    isc_attach_database(status, 0, qUtf8Printable(database), &attachment, static_cast<short>(block.size()),
                        block.constData());
    Check();

    static const char reads[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    isc_start_transaction(status, &browsing, 1, &attachment, static_cast<int>(sizeof reads), reads);
    Check();
}

void BareSession::Detach() noexcept
{
    prepared.clear();
    for (isc_tr_handle *transaction : {&writing, &browsing}) {
        if (*transaction)
            isc_rollback_transaction(status, transaction);
    }
    if (attachment)
        isc_detach_database(status, &attachment);
}

BareSession::Prepared &BareSession::Prepare(const QString &sql)
{
    std::unique_ptr<Prepared> &statement = prepared[sql];
    if (statement)
        return *statement;

    statement = std::make_unique<Prepared>();
    isc_stmt_handle *handle = &statement->handle;
    isc_dsql_allocate_statement(status, &attachment, handle);
    Check();
    isc_dsql_prepare(status, writing ? &writing : &browsing, handle, 0, qUtf8Printable(sql), SQL_DIALECT_V6,
                     statement->output.Get());
    Check();
    isc_dsql_describe_bind(status, handle, SQL_DIALECT_V6, statement->input.Get());
    Check();
    statement->input.Allocate();
    statement->output.Allocate();

    const char item = isc_info_sql_stmt_type;
    char block[16];
    isc_dsql_sql_info(status, handle, 1, &item, sizeof block, block);
    Check();
    statement->type = isc_vax_integer(&block[itemHeader], 4);
    return *statement;
}

void BareSession::Run(const Execution &execution)
{
    Prepared &statement = Prepare(execution.sql);
    const bool hasCursor =
        statement.type == isc_info_sql_stmt_select || statement.type == isc_info_sql_stmt_select_for_upd;
    const bool returnsRow = !hasCursor && !statement.output.Items().empty();
    statement.input.Fill(execution.parameters);
    isc_dsql_execute2(status, writing ? &writing : &browsing, &statement.handle, SQL_DIALECT_V6, statement.input.Get(),
                      returnsRow ? statement.output.Get() : nullptr);
    Check();

    if (hasCursor)
        Fetch(statement, execution);
    else if (statement.type == isc_info_sql_stmt_ddl)
        prepared.clear(); // they hold on to what they name
    else if (statement.type == isc_info_sql_stmt_insert && execution.parameters.empty())
        prepared.erase(execution.sql); // a script's line, which never comes again
}

void BareSession::Fetch(Prepared &statement, const Execution &execution)
{
    const int fetches = execution.rowsFetched + (execution.fetchedToEnd ? 1 : 0);
    int rows = 0;
    while (rows < fetches &&
           isc_dsql_fetch(status, &statement.handle, SQL_DIALECT_V6, statement.output.Get()) != noMoreRows) {
        Check();
        ++rows;
    }
    isc_dsql_free_statement(status, &statement.handle, DSQL_close);
    Check();
    if (rows != execution.rowsFetched)
        throw EZyException(QString("The replay got %1 rows, the program %2").arg(rows).arg(execution.rowsFetched),
                           execution.sql);
}

QString BareSession::PlanOf(const QString &sql)
{
    const char item = isc_info_sql_get_plan;
    char block[8192];
    isc_dsql_sql_info(status, &Prepare(sql).handle, 1, &item, sizeof block, block);
    Check();
    return block[0] == item ? QString::fromUtf8(ValueOfItem(block)).simplified() : QString();
}

BareSession::Counters BareSession::RowsRead()
{
    Counters counters;
    for (const char item : {isc_info_read_seq_count, isc_info_read_idx_count}) {
        char block[4096];
        isc_database_info(status, &attachment, 1, &item, sizeof block, block);
        Check();
        // Two bytes of the table's number, and four of its count.
        const QByteArray pairs = ValueOfItem(block);
        for (qsizetype offset = 0; offset < pairs.size(); offset += 6)
            counters[isc_vax_integer(pairs.constData() + offset, 2)] +=
                isc_vax_integer(pairs.constData() + offset + 2, 4);
    }
    return counters;
}

QString BareSession::TableName(int number)
{
    const auto sql = "SELECT rdb$relation_name FROM rdb$relations WHERE rdb$relation_id = CAST(? AS INTEGER)";
    const QByteArray key(reinterpret_cast<const char *>(&number), sizeof number);
    Run({.sql = sql, .parameters = {std::pair(SQL_LONG | 1, key)}, .rowsFetched = 1});
    const XSQLVAR &name = Prepare(sql).output.Items().front();
    return QString::fromUtf8(name.sqldata, name.sqllen).trimmed();
}

void BareSession::Check()
{
    if (status[1] == 0)
        return;
    QString detail;
    char line[1024];
    for (const ISC_STATUS *item = status; fb_interpret(line, sizeof line, &item) != 0;)
        detail += QString::fromUtf8(line) + '\n';
    throw EZyException("The replay failed", detail);
}
