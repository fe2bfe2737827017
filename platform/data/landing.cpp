#include "platform/data/landing.h"

#include "platform/db/transaction.h"

void LandingEvidence::Add(Kind kind, const QString &table, const QString &keyColumn, const QVariant &key)
{
    if (!table.isEmpty() && !keyColumn.isEmpty() && !key.isNull())
        rows.push_back({kind, table, keyColumn, key});
}

bool LandingEvidence::Landed(TZySQLConnection &connection, qint64 number) const
{
    return std::ranges::any_of(rows, [&](const Row &row) {
        const QString versionSql =
            QString("SELECT RDB$RECORD_VERSION FROM %1 WHERE %2 = :key").arg(row.table, row.keyColumn);
        const std::optional<Record> stored = SelectRow(connection, versionSql, {{"key", row.key}});
        switch (row.kind) {
        case Kind::Written:
            return stored && (*stored)[0].toLongLong() == number;
        case Kind::Inserted:
            return stored.has_value();
        default:
            return !stored;
        }
    });
}

bool SaveSurvivingLostAnswer(TZySQLConnection &connection, const std::function<void(LandingEvidence &)> &work,
                             const std::function<void(const EZyDatabaseError &)> &explain)
{
    LandingEvidence evidence;
    qint64 number = 0;
    bool committing = false;
    try {
        AtomicallyAsRead(
            connection,
            [&] {
                work(evidence);
                number = connection.TransactionNumber();
                committing = true;
            },
            explain);
        return false;
    } catch (const EZyDatabaseError &error) {
        if (!committing || number == 0 || error.GetReason() != EZyDatabaseError::Reason::ConnectionLost)
            throw;
        bool landed = false;
        try {
            landed = evidence.Landed(connection, number);
        } catch (const EZyDatabaseError &) {
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost,
                                   "Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, "
                                   "e non si può sapere se il salvataggio sia avvenuto. Quando il server sarà di nuovo "
                                   "raggiungibile, annullare le modifiche e controllare l'elemento prima di ripeterle.",
                                   error.Detail());
        }
        if (!landed) {
            throw EZyDatabaseError(EZyDatabaseError::Reason::ConnectionLost,
                                   "Il collegamento con il database si è interrotto: l'elemento non è stato salvato, "
                                   "e le modifiche sono ancora sullo schermo. Salvarle di nuovo.",
                                   error.Detail());
        }
        connection.CountAsCommittedHere(number);
        return true;
    }
}

EZyException SavedDespiteLostConnection()
{
    return EZyException("Il collegamento con il database si è interrotto mentre l'elemento veniva salvato, ma il "
                        "salvataggio è avvenuto.");
}
