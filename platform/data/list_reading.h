#pragma once

#include "platform/data/row_guard.h"

#include <optional>

/// What a list reads: its SELECT and, where the list saves, the columns of its guard after the SELECT's own, and the
/// guard that compares them. One is made for each text of the list and each set of tables that its saves write.
class ListReading
{
public:
    /// `guarded` are the tables that the saves of the list write; none for a list that only reads.
    ListReading(TZySQLConnection &connection, const QString &select, const QStringList &guarded);

    /// Whether it is the reading of that text for those tables.
    bool IsFor(const QString &select, const QStringList &guarded) const
    {
        return select == this->select && guarded == this->guarded;
    }

    /// The SELECT as it runs, with the guard's columns.
    const QString &Text() const { return guard ? guard->Reading() : select; }
    /// How many columns the rows have after the fields.
    int Hidden() const { return guard ? guard->Hidden() : 0; }
    /// None for a list that only reads.
    const RowGuard *Guard() const { return guard ? &*guard : nullptr; }
    /// The reading of the rows that meet the condition too; empty where the SELECT's shape cannot take one.
    QString Narrowed(const QString &condition) const;

private:
    QString select;
    QStringList guarded;
    std::optional<RowGuard> guard;
};
