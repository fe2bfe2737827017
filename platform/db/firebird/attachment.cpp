#include "platform/db/firebird/attachment.h"

#include "platform/db/firebird/observer.h"
#include "platform/db/firebird/statement.h"

#include <QDir>
#include <QStandardPaths>
#include <QtEndian>

#include <csignal>
#include <map>
#include <set>

namespace firebird {
namespace {

constexpr char lockWaitSeconds = 3;
constexpr size_t mostPrepared = 300;

/// The embedded engine's default lock folder belongs to the system's Firebird server.
void ChooseLockFolder()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/scuola/locks";
    if (QDir().mkpath(folder))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

/// When it first attaches, the client library takes over a signal that ends the program; it would then shut the engine
/// down and leave our windows standing. Being ended at once is safe: what was not committed is rolled back.
class KeptSignal
{
public:
    explicit KeptSignal(int number) : number(number) { sigaction(number, nullptr, &handling); }
    ~KeptSignal() { sigaction(number, &handling, nullptr); }
    Q_DISABLE_COPY_MOVE(KeptSignal)

private:
    int number;
    struct sigaction handling = {};
};

QByteArray ParameterBlock(const ConnectionSettings &settings, Attachment::Mode mode)
{
    QByteArray block(1, isc_dpb_version1);
    const auto addText = [&](char tag, const QByteArray &text) {
        const QByteArray fitted = text.left(UCHAR_MAX);
        block.append(tag).append(static_cast<char>(fitted.size())).append(fitted);
    };
    const auto addNumber = [&](char tag, qint32 number) {
        const qint32 bytes = qToLittleEndian(number);
        addText(tag, QByteArray(reinterpret_cast<const char *>(&bytes), sizeof bytes));
    };

    addText(isc_dpb_utf8_filename, {});
    addText(isc_dpb_lc_ctype, "UTF8");
    addNumber(isc_dpb_sql_dialect, SQL_DIALECT_V6);
    addText(isc_dpb_user_name, settings.user.toUtf8());
    if (settings.OnServer()) {
        addText(isc_dpb_password, settings.password.toUtf8());
        // Covers the wait for the server to take the link, which the watchdog cannot end: the session has no handle
        // yet. The wait is for one answer like any other.
        const auto limit = std::chrono::ceil<std::chrono::seconds>(Watchdog::timing.limit);
        addNumber(isc_dpb_connect_timeout, static_cast<qint32>(limit.count()));
    } else {
        // Else a file that the engine cannot open is tried on a local server, whose error hides the real one.
        addText(isc_dpb_config, "Providers=Engine12");
    }
    if (mode == Attachment::Mode::Create) {
        addNumber(isc_dpb_page_size, 16384);
        addText(isc_dpb_set_db_charset, "UTF8");
    }
    return block;
}

/// Of every database: the numbers of the transactions that this program committed there.
std::map<QString, std::set<qint64>> &CommittedNumbers()
{
    static std::map<QString, std::set<qint64>> numbers;
    return numbers;
}

void Report(Observer::Step step)
{
    if (observer)
        observer->Took(step);
}

} // namespace

Observer *observer = nullptr;

Attachment::Attachment(const ConnectionSettings &settings, Mode mode)
    : database(settings.database), onServer(settings.OnServer())
{
    const KeptSignal interrupt(SIGINT);
    const KeptSignal terminate(SIGTERM);
    ChooseLockFolder();
    const QByteArray name = settings.database.toUtf8();
    const QByteArray block = ParameterBlock(settings, mode);
    const auto size = static_cast<short>(block.size());
    const Status status = Call([&](ISC_STATUS *status) {
        if (mode == Mode::Create)
            isc_create_database(status, 0, name.constData(), &handle, size, block.constData(), 0);
        else
            isc_attach_database(status, 0, name.constData(), &handle, size, block.constData());
    });
    if (status.Failed())
        throw status.OpeningError(settings.database);
    Report(Observer::Step::Attach);
}

Attachment::~Attachment()
{
    Rollback();
    if (browsing)
        Call([&](ISC_STATUS *status) { isc_rollback_transaction(status, &browsing); });
    Call([&](ISC_STATUS *status) { isc_detach_database(status, &handle); });
}

Status Attachment::Call(const std::function<void(ISC_STATUS *)> &call, WatchedCall::Patience patience)
{
    const bool limited = onServer && !changingSchema && patience == WatchedCall::Patience::Limited;
    Status status;
    WatchedCall watched(handle, limited ? WatchedCall::Patience::Limited : WatchedCall::Patience::Unlimited);
    call(status);
    if (watched.End()) {
        lost = true;
        if (status.Failed())
            status.Unanswered(Watchdog::timing.limit);
    }
    return status;
}

void Attachment::Check(const Status &status)
{
    if (!status.Failed())
        return;
    const EZyDatabaseError error = status.Error();
    lost = lost || error.GetReason() == EZyDatabaseError::Reason::ConnectionLost;
    throw EZyDatabaseError(error);
}

isc_tr_handle *Attachment::Transaction()
{
    if (writing)
        return &writing;
    if (!browsing)
        Start(browsing, {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait});
    return &browsing;
}

void Attachment::StartWriting(bool snapshot)
{
    if (snapshot)
        Start(writing, {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait, isc_tpb_lock_timeout, 1,
                        lockWaitSeconds});
    else
        Start(writing, {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait,
                        isc_tpb_lock_timeout, 1, lockWaitSeconds});
    Report(Observer::Step::Start);

    const char wanted[] = {isc_info_tra_id};
    char answer[32] = {};
    Check(Call([&](ISC_STATUS *status) {
        isc_transaction_info(status, &writing, sizeof wanted, wanted, sizeof answer, answer);
    }));
    const auto length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    writingNumber =
        answer[0] == isc_info_tra_id ? isc_portable_integer(reinterpret_cast<ISC_UCHAR *>(answer + 3), length) : 0;
}

void Attachment::Commit()
{
    // A change of the schema is carried out as it commits.
    Check(Call([&](ISC_STATUS *status) { isc_commit_transaction(status, &writing); },
               changingSchema ? WatchedCall::Patience::Unlimited : WatchedCall::Patience::Limited));
    changingSchema = false;
    CommittedNumbers()[database].insert(writingNumber);
    Report(Observer::Step::Commit);
}

void Attachment::CountAsCommitted(qint64 number)
{
    CommittedNumbers()[database].insert(number);
}

bool Attachment::CommittedHere(qint64 number) const
{
    const auto found = CommittedNumbers().find(database);
    return found != CommittedNumbers().end() && found->second.contains(number);
}

void Attachment::Rollback() noexcept
{
    if (!writing)
        return;
    const Status status = Call([&](ISC_STATUS *status) { isc_rollback_transaction(status, &writing); });
    changingSchema = false;
    // A transaction that cannot be ended would hold its locks for good; leaving the session ends it.
    lost = lost || status.Failed();
    writing = 0;
    Report(Observer::Step::Rollback);
}

void Attachment::Drop() noexcept
{
    Rollback();
    ForgetPrepared();
    Call([&](ISC_STATUS *status) { isc_drop_database(status, &handle); }, WatchedCall::Patience::Unlimited);
}

std::unique_ptr<Statement> Attachment::Prepare(const QString &sql)
{
    if (auto kept = prepared.extract(sql))
        return std::move(kept.mapped());
    return std::make_unique<Statement>(shared_from_this(), sql);
}

void Attachment::KeepPrepared(const QString &sql, std::unique_ptr<Statement> statement)
{
    if (statement->ChangesSchema())
        return;
    if (prepared.size() >= mostPrepared)
        ForgetPrepared();
    statement->CloseCursor();
    prepared.try_emplace(sql, std::move(statement));
}

void Attachment::ForgetPrepared()
{
    prepared.clear();
}

void Attachment::Start(isc_tr_handle &transaction, std::initializer_list<char> options)
{
    Check(Call([&](ISC_STATUS *status) {
        isc_start_transaction(status, &transaction, 1, &handle, static_cast<int>(options.size()), options.begin());
    }));
}

} // namespace firebird
