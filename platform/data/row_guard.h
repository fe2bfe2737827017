#pragma once

#include "platform/data/door.h"

#include <functional>
#include <optional>

/// Tells a save whether the rows that it is about to write over, or delete, are still the rows that the clerk read,
/// so that the later of two clerks who change one row does not undo what the first one saved.
///
/// Firebird gives every version of a row the number of the transaction that wrote it, `RDB$RECORD_VERSION`. So the
/// list reads, after the columns of its SELECT and out of sight, the key and that number of every table that its
/// saves write, for each time that its FROM names the table, straight or through a view. A save requires each of those
/// rows to carry the same number still: whatever column changed, however the SELECT reaches it, the number is new.
/// A table that the SELECT names only inside a sub-select, a function or a view of several tables that does not show
/// its key says nothing here.
class RowGuard
{
public:
    /// `written` are the tables that the saves of the list write.
    RowGuard(TZySQLConnection &connection, const QString &select, const QStringList &written);

    /// The SELECT with the guard's columns after its own; the SELECT itself when there is nothing to guard.
    const QString &Reading() const { return reading; }
    /// How many columns the reading has after those of the SELECT.
    int Hidden() const { return static_cast<int>(stamps.size()) * 2; }

    /// The rows of the list's key, read again now with the guard's columns; nothing when they cannot be read alone.
    using ReadAgain = std::function<std::optional<std::vector<QVariantList>>()>;

    /// Compares the rows that `asRead`, a whole row of the reading, found with what is stored now, and answers what
    /// it found: a row that has gone or carries another version counts only when the list, read again, does not show
    /// them just as it did (else they were written without a change that the save could undo), and a row that a join
    /// did not find must not have come meanwhile, where the list can be read again. Run it in the save's write, which
    /// is a snapshot: then a row that changes after it cannot be written by the save either.
    Found Compare(Write &write, const QVariantList &asRead, const ReadAgain &readAgain) const;

    /// The version of the first row that `row`, a whole row of the reading, found; 0 when it found none.
    qint64 VersionIn(const QVariantList &row) const;
    /// The version of the table's row of that key in `row`; NULL when the reading does not show it.
    QVariant VersionOf(const QVariantList &row, const QString &table, const QVariant &key) const;

    /// Whether `now`, a row of the list read again, is `asRead`: the same rows of the same tables, none that was
    /// absent found, and the same values in every column of the SELECT.
    bool Shows(const QVariantList &asRead, const QVariantList &now) const;

private:
    struct Stamp
    {
        QString table;
        QString key;
        int keyColumn;     ///< in the whole row of the reading
        int versionColumn; ///< the same
    };

    QString reading;
    int width = 0; ///< of the SELECT alone
    std::vector<Stamp> stamps;
};
