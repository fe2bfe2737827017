#pragma once

#include "platform/db/query.h"

/// Tells, after a commit whose answer was lost with the connection, whether the commit took place: a row that the
/// save wrote carries its transaction's number as its version, a key that it inserted exists, a row that it deleted
/// is gone.
class LandingEvidence
{
public:
    enum class Kind { Written, Inserted, Deleted };

    void Add(Kind kind, const QString &table, const QString &keyColumn, const QVariant &key);
    /// Answers false when nothing shows that it did. Raises when the database cannot be reached.
    bool Landed(TZySQLConnection &connection, qint64 number) const;

private:
    struct Row
    {
        Kind kind;
        QString table;
        QString keyColumn;
        QVariant key;
    };
    std::vector<Row> rows;
};

/// Runs the save in `work` and commits it. When the connection is lost as it commits, the database is asked whether
/// the commit took place: if it did, the save counts as done and `Landed` answers true; if it did not, or cannot be
/// known, it raises with a sentence that says so. `evidence` is filled by the work as it writes.
bool SaveSurvivingLostAnswer(TZySQLConnection &connection, const std::function<void(LandingEvidence &)> &work,
                             const std::function<void(const EZyDatabaseError &)> &explain);

/// The sentence for a save whose commit took place although its answer was lost.
EZyException SavedDespiteLostConnection();
