#include "platform/data/door.h"

#include "platform/data/event.h"
#include "platform/data/statement_shape.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <map>

namespace {

/// What a write may change without comparing it with what the clerk saw, and why. Nothing else is written without
/// a comparison: a statement that updates or deletes rows of a table that its write did not compare is refused, and
/// so is a procedure that is not here.
struct Uncompared
{
    enum class Kind {
        Table,
        Procedure, ///< one that adds rows
        Counter,   ///< a procedure that only draws or sets a counter: no row carries the write
        Reads,     ///< a procedure that writes nothing
    };
    const char *name;
    Kind kind;
    /// For a table: what may be done to its rows beside adding them.
    bool updates;
    bool deletes;
    const char *why;
};

// Names in capitals.
const Uncompared uncompared[] = {
    {"PQRL_CLONEPST", Uncompared::Kind::Procedure, false, false, "it adds a copy of a study plan; it changes no row"},
    {"PQRL_CLONECLASSE", Uncompared::Kind::Procedure, false, false, "it adds a copy of a class; it changes no row"},
    {"PQRS_CLONCLSMATCMP", Uncompared::Kind::Procedure, false, false,
     "it adds copies of a class's assignments; it changes no row"},
    {"TCLSMATANA", Uncompared::Kind::Table, true, true,
     "a class's teachers of a subject go with the class or with the subject's plan row, and follow the row to another "
     "subject by a relative change; the councils window compares the rows that it saves"},
    {"TMATRMAPST", Uncompared::Kind::Table, false, true, "a study plan's subject rows go with the plan"},
    {"TCMPSCA", Uncompared::Kind::Table, true, true,
     "a component's places in the scales go with it, and those after it close up by a relative change"},
    {"TCLSSESMAT", Uncompared::Kind::Table, false, true,
     "a class's assessed subjects are only added and taken away, never changed"},
    {"TCLSMATCMP", Uncompared::Kind::Table, false, true,
     "a subject's assessed components are only added and taken away, never changed"},
    {"TCOMCAP", Uncompared::Kind::Table, false, true,
     "postal points are never changed, only added and deleted; a place's go with it"},
    {"PYSETGETGENID", Uncompared::Kind::Counter, false, false, "it draws the next registry code of a category"},
    {"PYSETGENID", Uncompared::Kind::Counter, false, false, "it sets where a category's registry codes start again"},
    {"PYSETGETID", Uncompared::Kind::Counter, false, false, "it draws the next key of a table"},
    {"PYSTEPGEN", Uncompared::Kind::Counter, false, false, "it moves a counter"},
    {"PYGETID", Uncompared::Kind::Reads, false, false, "it reads where a table's keys have got to"},
    {"PYCOUNTER", Uncompared::Kind::Reads, false, false, "it counts"},
    {"PZYL_COMSTA", Uncompared::Kind::Reads, false, false, "it finds a place"},
    {"PQRE_GET_TELSVC", Uncompared::Kind::Reads, false, false, "it reads a phone's services"},
    {"PQRE_GET_EMLSVC", Uncompared::Kind::Reads, false, false, "it reads an e-mail address's services"},
    {"PQRL_FINDCLASSE", Uncompared::Kind::Reads, false, false, "it finds a class's copy in another year"},
};

const Uncompared *Declared(const QString &name)
{
    for (const Uncompared &each : uncompared) {
        if (SameName(name, QString::fromLatin1(each.name)))
            return &each;
    }
    return nullptr;
}

/// The sentences of a refused write: what became of the row, as somebody else's work or as another window's, and
/// what to do. What F5 does is said only where the clerk can press it.
struct Refusal
{
    const char *byAnother;
    const char *inAnother;
    const char *advice;
};

const Refusal changed{"L'elemento è stato modificato da un altro utente",
                      "L'elemento è stato modificato in un'altra finestra di questo programma",
                      ": premere F5 per rileggerlo."};
const Refusal deleted{"L'elemento è stato cancellato da un altro utente", nullptr,
                      ": premere F5 per rileggere l'elenco."};

/// A row that came where she saw none is a change of what she saw. A deletion carries no version to tell whose it
/// was.
const Refusal &RefusalFor(Finding finding)
{
    return finding == Finding::Deleted ? deleted : changed;
}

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
                         "salvataggio non è avvenuto, e va ripetuto.";
const auto cannotTell =
    "Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, e non si può "
    "sapere se il salvataggio sia avvenuto: nel frattempo un altro utente ha modificato l'elemento. "
    "Premere F5 per rileggerlo e controllarlo.";
const auto settledCannotTell = "Il collegamento con il database si era interrotto mentre un elemento veniva salvato, e "
                               "non si può sapere se quel salvataggio sia avvenuto: nel frattempo un altro utente ha "
                               "modificato l'elemento. Rileggerlo con F5 e controllarlo.";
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

/// The names of the database's procedures, in capitals; read once for each database.
const QSet<QString> &ProceduresOf(TZySQLConnection &connection)
{
    static std::map<QString, QSet<QString>> known;
    const auto found = known.find(connection.Settings().database);
    if (found != known.end())
        return found->second;
    QSet<QString> names;
    for (const Record &row : SelectRows(connection, "SELECT TRIM(rdb$procedure_name) FROM rdb$procedures"))
        names.insert(row[0].toString().toUpper());
    return known[connection.Settings().database] = std::move(names);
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
    using Landing = Write::Landing;

    /// Once the database has answered, the write is settled, whatever its owner then does.
    static Landing Finish(TZySQLConnection &connection, Pending &pending, Landing landing)
    {
        const Pending settled = std::move(pending);
        Pendings().erase(&connection);
        const bool took = landing == Landing::Took;
        if (took)
            connection.CountAsCommittedHere(settled.number);
        if (settled.owner.object) {
            std::vector<std::function<void()>> steps;
            for (const auto &step : settled.write->settled)
                steps.emplace_back([&step, took] { step(took); });
            RunAll(steps);
        }
        return landing;
    }

    /// Asks the database, which it reads by keys alone: what fails is the way to the server, and the sentence says so.
    static Landing Ask(Pending &pending)
    {
        try {
            return pending.write->Landed(pending.number);
        } catch (const EZyDatabaseError &error) {
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, stillUnknown, error.Detail());
        }
    }

    /// Nothing while the server cannot be asked.
    static std::optional<WriteOutcome> SettleQuietly(TZySQLConnection &connection, Pending &pending)
    {
        Landing landing = Landing::DidNot;
        try {
            landing = Ask(pending);
        } catch (const EZyDatabaseError &) {
            return std::nullopt;
        }
        return WriteOutcome{WriteOutcome::Kind::EarlierSettled, Told(Finish(connection, pending, landing))};
    }

    /// What the clerk is told of a write settled for another.
    static QString Told(Landing landing)
    {
        switch (landing) {
        case Landing::Took:
            return settledTook;
        case Landing::DidNot:
            return settledLost;
        default:
            return settledCannotTell;
        }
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

void Write::Wrote(const QString &table, const TZyFieldValue &where, const QVariant &seen)
{
    traces.push_back({Evidence::Written, table, where, seen});
}

void Write::Inserted(const QString &table, const TZyFieldValue &where)
{
    traces.push_back({Evidence::Inserted, table, where, {}});
}

void Write::Deleted(const QString &table, const TZyFieldValue &where)
{
    traces.push_back({Evidence::Deleted, table, where, {}});
}

/// An insert undoes nothing; an update or a deletion must have compared the rows of its table, or write a table into
/// which this very write inserts, unless the table is declared above for it; anything else must be a declared
/// procedure. The check is by table: it catches a statement that writes a table unseen, not one that, in a table whose
/// rows it compared, writes others than those.
void Write::Writing(const QString &sql)
{
    static const QRegularExpression procedure(R"(^\s*EXECUTE\s+PROCEDURE\s+"?(\w+))",
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = procedure.match(sql); match.hasMatch())
        return Calls(match.captured(1));
    StatementShape shape;
    try {
        shape = ShapeOf(sql);
    } catch (const EZyException &) {
        throw EZyInternalError("Una scrittura di dati non cambia lo schema del database.", sql.simplified().left(200));
    }
    wroteRows = true;
    if (!touched.contains(shape.table))
        touched << shape.table;
    if (shape.kind == StatementKind::Insert) {
        if (!inserting.contains(shape.table))
            inserting << shape.table;
        return;
    }
    if (compared.contains(shape.table) || inserting.contains(shape.table))
        return;
    const Uncompared *declared = Declared(shape.table);
    const bool allowed = declared && declared->kind == Uncompared::Kind::Table &&
                         (shape.kind == StatementKind::Delete ? declared->deletes : declared->updates);
    if (!allowed) {
        throw EZyInternalError(QString("%1 è scritta senza confrontarne le righe con quelle lette.").arg(shape.table),
                               sql.simplified().left(200));
    }
}

/// A SELECT may call a procedure that writes: each that it calls must be declared. A name followed by a parenthesis
/// may also be a function, which the catalogue tells apart.
void Write::Reading(const QString &sql)
{
    static const QRegularExpression called(R"re((?:\bFROM|\bJOIN|,)\s+"?(\w+)"?\s*\()re",
                                           QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator match = called.globalMatch(sql); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (ProceduresOf(connection).contains(name.toUpper()))
            Calls(name);
    }
}

void Write::Calls(const QString &procedure)
{
    const Uncompared *declared = Declared(procedure);
    if (!declared || declared->kind == Uncompared::Kind::Table)
        throw EZyInternalError(QString("La procedura %1 scrive senza dichiararlo.").arg(procedure));
    if (!touched.contains(procedure.toUpper()))
        touched << procedure.toUpper();
}

/// Any row that shows the commit is enough. A changed row that carries neither the version as seen nor the write's
/// was written by somebody after it, and then it cannot tell.
Write::Landing Write::Landed(qint64 number) const
{
    bool overwritten = false;
    for (const Trace &trace : traces) {
        TZyFieldValue params;
        const QString versionSql = QString("SELECT RDB$RECORD_VERSION FROM %1 WHERE %2")
                                       .arg(trace.table, Conditions(trace.where, "trace", params));
        const std::optional<Record> stored = SelectRow(connection, versionSql, params);
        switch (trace.kind) {
        case Evidence::Written:
            if (stored && (*stored)[0].toLongLong() == number)
                return Landing::Took;
            overwritten = overwritten ||
                          (!trace.seen.isNull() && (!stored || (*stored)[0].toLongLong() != trace.seen.toLongLong()));
            break;
        case Evidence::Inserted:
            if (stored)
                return Landing::Took;
            break;
        default:
            if (!stored)
                return Landing::Took;
        }
    }
    return overwritten ? Landing::CannotTell : Landing::DidNot;
}

WriteOutcome PassDoor(TZySQLConnection &connection, const WriteOwner &owner, const std::function<void(Write &)> &work,
                      const std::function<void(const EZyDatabaseError &)> &explain)
{
    using Landing = Write::Landing;
    if (connection.Watch()) {
        Write &passing = Write::On(connection);
        Atomically(connection, [&] { work(passing); });
        return {};
    }

    if (Pending *pending = PendingOn(connection)) {
        const bool same =
            owner.object && pending->owner.object == owner.object && pending->owner.attempt == owner.attempt;
        const Landing landing = PendingWrite::Finish(connection, *pending, PendingWrite::Ask(*pending));
        if (!same)
            return {WriteOutcome::Kind::EarlierSettled, PendingWrite::Told(landing) + nothingNow};
        if (landing == Landing::Took)
            return {WriteOutcome::Kind::AlreadyWritten, sameTook};
        if (landing == Landing::CannotTell)
            return {WriteOutcome::Kind::EarlierSettled, settledCannotTell};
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
        Landing landing = Landing::DidNot;
        try {
            landing = write->Landed(number);
        } catch (const EZyDatabaseError &) {
            Pendings()[&connection] = {connection.Settings().database, owner, number, write};
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, unknown, error.Detail());
        }
        if (landing == Landing::DidNot)
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, notSaved, error.Detail());
        if (landing == Landing::CannotTell)
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost, cannotTell, error.Detail());
        connection.CountAsCommittedHere(number);
        return {WriteOutcome::Kind::WrittenDespiteLostAnswer, savedDespiteLostAnswer};
    }
}

std::optional<WriteOutcome> SettleEarlierWrite(TZySQLConnection &connection)
{
    Pending *pending = PendingOn(connection);
    if (!pending || connection.Watch())
        return std::nullopt;
    return PendingWrite::SettleQuietly(connection, *pending);
}

bool AwaitsSettling(TZySQLConnection &connection, const QObject *owner)
{
    const Pending *pending = PendingOn(connection);
    return pending && pending->owner.object == owner;
}

void Refuse(TZySQLConnection &connection, const Found &found, bool advice)
{
    if (found.finding == Finding::Same)
        throw EZyInternalError("Nessun rifiuto per una riga come letta.");
    const Refusal &refusal = RefusalFor(found.finding);
    const bool here = refusal.inAnother && connection.CommittedHere(found.version);
    throw EZyException(QString(here ? refusal.inAnother : refusal.byAnother) + (advice ? refusal.advice : "."),
                       found.detail);
}
