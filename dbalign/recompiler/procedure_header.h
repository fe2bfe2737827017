#pragma once

#include "platform/db/connection.h"

/// A procedure has a parameter of a type that its header cannot be rebuilt with.
class UnrecognisedParameterType : public EZyException
{
public:
    using EZyException::EZyException;
};

/// A name of the catalogue as a statement must spell it, whatever characters it has.
QString QuotedName(const QString &name);

/// ALTER PROCEDURE up to its AS, rebuilt from the catalogue so that the signature stays exactly what it is.
QString ProcedureHeader(TZySQLConnection &connection, const QString &procedure);
