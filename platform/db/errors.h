#pragma once

#include <QString>

#include <stdexcept>

/// An error with a sentence for the clerk and, where there is one, a technical detail for whoever helps her.
class EZyException : public std::runtime_error
{
public:
    explicit EZyException(const QString &message, QString detail = {});

    QString Message() const { return QString::fromUtf8(what()); }
    const QString &Detail() const { return detail; }

private:
    QString detail;
};

/// The program was put together wrongly: a field, a parameter or a class that the code names does not exist.
class EZyInternalError : public EZyException
{
public:
    using EZyException::EZyException;
};

/// The database, or the conversion of a value on its way there, refused an operation.
class EZyDatabaseError : public EZyException
{
public:
    enum class Reason { Other, InUse, Duplicate, TooLong, Required, BadValue, Locked, Login, Denied, ConnectionLost };

    EZyDatabaseError(Reason reason, const QString &message, QString detail = {}, QString column = {});

    Reason GetReason() const { return reason; }
    /// The column or parameter at fault, or empty when the error names none.
    const QString &Column() const { return column; }

private:
    Reason reason;
    QString column;
};

/// Stops an operation without a message: the clerk cancelled it, or has been told why already.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "operation aborted"; }
};
