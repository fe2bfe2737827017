#include "platform/data/door.h"

#include "platform/data/statement_shape.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <map>

namespace {

/// What a write may change without comparing it with what the clerk saw, and why. Nothing else is written without
/// a comparison: a statement that updates or deletes rows of a table that its write did not compare is refused.
struct Uncompared
{
    enum class Kind {
        Rows,    ///< a table, or a procedure that writes rows
        Counter, ///< a procedure that only draws or sets a counter: no row carries the write
    };
    const char *name;
    Kind kind;
    const char *why;
};

// Names in capitals.
const Uncompared uncompared[] = {
    {"PQRL_CLONEPST", Uncompared::Kind::Rows, "it adds a copy of a study plan; it changes no row"},
    {"PQRL_CLONECLASSE", Uncompared::Kind::Rows, "it adds a copy of a class; it changes no row"},
    {"PQRS_CLONCLSMATCMP", Uncompared::Kind::Rows, "it adds copies of a class's assignments; it changes no row"},
    {"TCLSMATANA", Uncompared::Kind::Rows,
     "a class's teachers of a subject go with the class or with the subject's plan row, and follow the row to another "
     "subject by a relative change; the councils window compares the rows that it saves"},
    {"TMATRMAPST", Uncompared::Kind::Rows, "a study plan's subject rows go with the plan"},
    {"TCMPSCA", Uncompared::Kind::Rows,
     "a component's places in the scales go with it, and those after it close up by a relative change"},
    {"TCLSSESMAT", Uncompared::Kind::Rows, "a class's assessed subjects are only added and taken away, never changed"},
    {"TCLSMATCMP", Uncompared::Kind::Rows,
     "a subject's assessed components are only added and taken away, never changed"},
    {"TCOMCAP", Uncompared::Kind::Rows,
     "postal points are never changed, only added and deleted; a place's go with it"},
    {"PYSETGETGENID", Uncompared::Kind::Counter, "it draws the next registry code of a category"},
    {"PYSETGENID", Uncompared::Kind::Counter, "it sets where a category's registry codes start again"},
};

const Uncompared *Declared(const QString &name)
{
    for (const Uncompared &each : uncompared) {
        if (SameName(name, QString::fromLatin1(each.name)))
            return &each;
    }
    return nullptr;
}

struct Refusal
{
    Finding finding;
    const char *byAnother; ///< when somebody else did it
    const char *inAnother; ///< when another window of this program did it
    const char *advice;
};

/// The sentences of a refused write. What F5 does is said only where the clerk can press it.
const Refusal refusals[] = {
    {Finding::Changed, "L'elemento è stato modificato da un altro utente",
     "L'elemento è stato modificato in un'altra finestra di questo programma", ": premere F5 per rileggerlo."},
    {Finding::Came, "L'elemento è stato modificato da un altro utente",
     "L'elemento è stato modificato in un'altra finestra di questo programma", ": premere F5 per rileggerlo."},
    {Finding::Deleted, "L'elemento è stato cancellato da un altro utente",
     "L'elemento è stato cancellato da un altro utente", ": premere F5 per rileggere l'elenco."},
};

const auto savedDespiteLostAnswer = "Il collegamento con il database si è interrotto mentre l'elemento veniva "
                                    "salvato, ma il salvataggio è avvenuto.";
const auto notSaved = "Il collegamento con il database si è interrotto: l'elemento non è stato salvato, e le "
                      "modifiche sono ancora sullo schermo. Salvarle di nuovo.";
const auto unknown = "Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, e non si può "
                     "ancora sapere se il salvataggio sia avvenuto. Appena il server sarà di nuovo raggiungibile, il "
                     "programma lo verificherà e lo dirà, prima di salvare altro.";
const auto stillUnknown = "Il server non è ancora raggiungibile, e non si può ancora sapere se il salvataggio "
                          "interrotto sia avvenuto. Riprovare più tardi: il programma lo verificherà prima di salvare "
                          "altro.";
const auto sameTook = "Il collegamento con il database si era interrotto mentre l'elemento veniva salvato, ma il "
                      "salvataggio era avvenuto: non è stato ripetuto.";
const auto settledTook = "Il collegamento con il database si era interrotto mentre un elemento veniva salvato: quel "
                         "salvataggio è avvenuto.";
const auto settledLost = "Il collegamento con il database si era interrotto mentre un elemento veniva salvato: quel "
                         "salvataggio non è avvenuto, e le sue modifiche sono ancora nella sua finestra.";
const auto nothingNow = " Ora non è stato salvato altro: se serve, ripetere l'operazione.";

QString Conditions(const TZyFieldValue &where, const QString &prefix, TZyFieldValue &params)
{
    QStringList conditions;
    for (const auto &[name, value] : where) {
        const QString param = QString("%1%2").arg(prefix).arg(std::distance(params.begin(), params.end()));
        conditions << QString("%1 = :%2").arg(name, param);
        params.Add(param, value);
    }
    return conditions.join(" AND ");
}

/// The versions of the rows now, NULL for one that is not there, in one statement.
std::vector<QVariant> VersionsNow(TZySQLConnection &connection, const std::vector<SeenRow> &rows)
{
    QStringList versions;
    TZyFieldValue params;
    for (const SeenRow &row : rows) {
        versions << QString("(SELECT RDB$RECORD_VERSION FROM %1 WHERE %2)")
                        .arg(row.table, Conditions(row.where, "seen", params));
    }
    const Record stored =
        *SelectRow(connection, QString("SELECT %1 FROM RDB$DATABASE").arg(versions.join(", ")), params);
    return {stored.values.begin(), stored.values.end()};
}

QString DetailOf(const SeenRow &row)
{
    QStringList keys;
    for (const auto &[name, value] : row.where)
        keys << DisplayText(value);
    return QString("%1 %2").arg(row.table, keys.join(' '));
}

/// A write whose commit's answer was lost while the server could not be reached: it is settled as soon as it can.
struct Pending
{
    QString database; ///< the connection's, which may be made again at the same address for another one
    WriteOwner owner;
    qint64 number = 0;
    std::shared_ptr<Write> write;
};

std::map<const TZySQLConnection *, Pending> &Pendings()
{
    static std::map<const TZySQLConnection *, Pending> pendings;
    return pendings;
}

Pending *PendingOn(TZySQLConnection &connection)
{
    auto &pendings = Pendings();
    const auto found = pendings.find(&connection);
    if (found == pendings.end())
        return nullptr;
    if (found->second.database != connection.Settings().database) {
        pendings.erase(found);
        return nullptr;
    }
    return &found->second;
}

} // namespace

/// Asks the database, and tells the owner when it answers; raises, and stays pending, while it cannot be reached.
class PendingWrite
{
public:
    static bool Settle(TZySQLConnection &connection, Pending &pending)
    {
        const bool took = pending.write->Landed(pending.number);
        const Pending settled = std::move(pending);
        Pendings().erase(&connection);
        if (took)
            connection.CountAsCommittedHere(settled.number);
        if (settled.owner.object && settled.write->settled)
            settled.write->settled(took);
        return took;
    }
};

Write &Write::On(TZySQLConnection &connection)
{
    auto *write = dynamic_cast<Write *>(connection.Watch());
    if (!write)
        throw EZyInternalError("Nessuna scrittura in corso.");
    return *write;
}

std::vector<Found> Write::Compare(const std::vector<SeenRow> &rows)
{
    for (const SeenRow &row : rows)
        ComputesFrom(row.table);
    if (rows.empty())
        return {};
    const std::vector<QVariant> now = VersionsNow(connection, rows);
    std::vector<Found> found;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const QVariant &seen = rows[index].version;
        const QVariant &stored = now[index];
        Finding finding = Finding::Same;
        if (seen.isNull() != stored.isNull())
            finding = seen.isNull() ? Finding::Came : Finding::Deleted;
        else if (!seen.isNull() && seen.toLongLong() != stored.toLongLong())
            finding = Finding::Changed;
        found.push_back({finding, stored.toLongLong(), DetailOf(rows[index])});
    }
    return found;
}

void Write::Require(const std::vector<SeenRow> &rows)
{
    for (const Found &each : Compare(rows)) {
        if (each.finding != Finding::Same)
            Refuse(connection, each);
    }
}

void Write::ComputesFrom(const QString &table)
{
    if (!compared.contains(table.toUpper()))
        compared << table.toUpper();
}

void Write::Wrote(const QString &table, const TZyFieldValue &where)
{
    traces.push_back({Evidence::Written, table, where});
}

void Write::Inserted(const QString &table, const TZyFieldValue &where)
{
    traces.push_back({Evidence::Inserted, table, where});
}

void Write::Deleted(const QString &table, const TZyFieldValue &where)
{
    traces.push_back({Evidence::Deleted, table, where});
}

/// An insert undoes nothing; an update or a deletion must have compared the rows of its table, or write a table into
/// which this very write inserts, unless the table is declared above; anything else must be a declared procedure.
void Write::Writing(const QString &sql)
{
    static const QRegularExpression procedure(R"(^\s*EXECUTE\s+PROCEDURE\s+"?(\w+))",
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = procedure.match(sql); match.hasMatch()) {
        const Uncompared *declared = Declared(match.captured(1));
        if (!declared)
            throw EZyInternalError(QString("La procedura %1 scrive senza dichiararlo.").arg(match.captured(1)));
        wroteRows = wroteRows || declared->kind == Uncompared::Kind::Rows;
        return;
    }
    StatementShape shape;
    try {
        shape = ShapeOf(sql);
    } catch (const EZyException &) {
        throw EZyInternalError("Una scrittura di dati non cambia lo schema del database.", sql.simplified().left(200));
    }
    wroteRows = true;
    if (shape.kind == StatementKind::Insert && !inserting.contains(shape.table))
        inserting << shape.table;
    if (shape.kind != StatementKind::Insert && !compared.contains(shape.table) && !inserting.contains(shape.table) &&
        !Declared(shape.table)) {
        throw EZyInternalError(QString("%1 è scritta senza confrontarne le righe con quelle lette.").arg(shape.table),
                               sql.simplified().left(200));
    }
}

bool Write::Landed(qint64 number) const
{
    return std::ranges::any_of(traces, [&](const Trace &trace) {
        TZyFieldValue params;
        const QString versionSql = QString("SELECT RDB$RECORD_VERSION FROM %1 WHERE %2")
                                       .arg(trace.table, Conditions(trace.where, "trace", params));
        const std::optional<Record> stored = SelectRow(connection, versionSql, params);
        switch (trace.kind) {
        case Evidence::Written:
            return stored && (*stored)[0].toLongLong() == number;
        case Evidence::Inserted:
            return stored.has_value();
        default:
            return !stored;
        }
    });
}

WriteOutcome PassDoor(TZySQLConnection &connection, const WriteOwner &owner, const std::function<void(Write &)> &work,
                      const std::function<void(const EZyDatabaseError &)> &explain)
{
    if (connection.Watch()) {
        Write &passing = Write::On(connection);
        Atomically(connection, [&] { work(passing); });
        return {};
    }

    if (Pending *pending = PendingOn(connection)) {
        const bool same =
            owner.object && pending->owner.object == owner.object && pending->owner.attempt == owner.attempt;
        bool took = false;
        try {
            took = PendingWrite::Settle(connection, *pending);
        } catch (const EZyDatabaseError &error) {
            // It only reads rows by their keys: what fails is the way to the server.
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, stillUnknown, error.Detail());
        }
        if (!same)
            return {WriteOutcome::Kind::EarlierSettled, QString(took ? settledTook : settledLost) + nothingNow};
        if (took)
            return {WriteOutcome::Kind::AlreadyWritten, sameTook};
    }

    auto write = std::make_shared<Write>(connection);
    qint64 number = 0;
    bool committing = false;
    try {
        connection.SetWriteWatch(write.get());
        const auto unwatched = qScopeGuard([&] { connection.SetWriteWatch(nullptr); });
        TZyTransaction transaction(connection, Isolation::Snapshot);
        if (!transaction.StartTransaction())
            throw EZyInternalError("Una transazione è in corso fuori dalla porta delle scritture.");
        work(*write);
        if (write->wroteRows && write->traces.empty())
            throw EZyInternalError("La scrittura non lascia traccia di quel che scrive.");
        number = connection.TransactionNumber();
        committing = true;
        transaction.Commit();
        return {};
    } catch (const EZyDatabaseError &error) {
        // A write that leaves no trace changed no row: a counter, which took effect whatever became of the commit.
        if (!committing || number == 0 || error.GetReason() != EZyDatabaseError::Reason::ConnectionLost ||
            write->traces.empty()) {
            if (explain)
                explain(error);
            throw;
        }
        bool took = false;
        try {
            took = write->Landed(number);
        } catch (const EZyDatabaseError &) {
            Pendings()[&connection] = {connection.Settings().database, owner, number, write};
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, unknown, error.Detail());
        }
        if (!took)
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, notSaved, error.Detail());
        connection.CountAsCommittedHere(number);
        return {WriteOutcome::Kind::WrittenDespiteLostAnswer, savedDespiteLostAnswer};
    }
}

std::optional<WriteOutcome> SettleEarlierWrite(TZySQLConnection &connection)
{
    Pending *pending = PendingOn(connection);
    if (!pending || connection.Watch())
        return std::nullopt;
    try {
        const bool took = PendingWrite::Settle(connection, *pending);
        return WriteOutcome{WriteOutcome::Kind::EarlierSettled, took ? settledTook : settledLost};
    } catch (const EZyDatabaseError &) {
        return std::nullopt;
    }
}

bool AwaitsSettling(TZySQLConnection &connection, const QObject *owner)
{
    const Pending *pending = PendingOn(connection);
    return pending && pending->owner.object == owner;
}

void Refuse(TZySQLConnection &connection, const Found &found, bool advice)
{
    const auto refusal = std::ranges::find(refusals, found.finding, &Refusal::finding);
    if (refusal == std::end(refusals))
        throw EZyInternalError("Nessun rifiuto per una riga come letta.");
    const bool here = found.finding != Finding::Deleted && connection.CommittedHere(found.version);
    throw EZyException(QString(here ? refusal->inAnother : refusal->byAnother) + (advice ? refusal->advice : "."),
                       found.detail);
}
