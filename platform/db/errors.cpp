#include "platform/db/errors.h"

EZyException::EZyException(const QString &message, QString detail)
    : std::runtime_error(message.toStdString()), detail(std::move(detail))
{
}

EZyDatabaseError::EZyDatabaseError(Reason reason, const QString &message, QString detail, QString column)
    : EZyException(message, std::move(detail)), reason(reason), column(std::move(column))
{
}
