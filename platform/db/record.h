#pragma once

#include "platform/db/values.h"

#include <memory>

/// What the database says of one column of a result.
struct TField
{
    enum class Type { Text, Integer, Number, Date, Time, Timestamp, Binary };

    QString name;   ///< as the SELECT calls it, in capitals
    QString table;  ///< where it comes from; empty for an expression
    QString column; ///< its name in that table
    QString
        source; ///< the name or alias under which the SELECT reads that table, so that two readings of one table differ
    Type type = Type::Text;
    int size = 0; ///< the most characters that a text may have; 0 for no limit
};

/// The columns of a result, found by name in any case. A qualifier is ignored: "ana.iAnaId" is iAnaId.
class FieldList : public std::vector<TField>
{
public:
    /// -1 when there is no such field.
    int Find(QStringView name) const;
    /// Raises when there is no such field.
    int IndexOf(QStringView name) const;
};

/// One row of a result, which outlives its query.
struct Record
{
    std::shared_ptr<const FieldList> fields;
    QVariantList values;

    const QVariant &operator[](int column) const { return values.at(column); }
    const QVariant &operator[](const QString &name) const { return values.at(fields->IndexOf(name)); }
};
