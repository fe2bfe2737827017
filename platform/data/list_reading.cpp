#include "platform/data/list_reading.h"

#include "platform/data/statement_shape.h"

ListReading::ListReading(TZySQLConnection &connection, const QString &select, const QStringList &guarded)
    : select(select), guarded(guarded)
{
    if (!guarded.isEmpty())
        guard.emplace(connection, select, guarded);
}

QString ListReading::Narrowed(const QString &condition) const
{
    return WithCondition(Text(), condition);
}
