#pragma once

#include "platform/db/errors.h"

#include <ibase.h>

#include <chrono>

namespace firebird {

/// The outcome of one call to the client library, and its translation for the clerk.
class Status
{
public:
    operator ISC_STATUS *() { return vector; }

    bool Failed() const { return vector[0] == isc_arg_gds && vector[1] != 0; }
    /// The call failed because the server did not answer it in so long, and the session was ended.
    void Unanswered(std::chrono::milliseconds after) { unansweredFor = after; }
    /// The failure of a statement or a transaction.
    EZyDatabaseError Error() const;
    /// The failure to open or to create `database`.
    EZyDatabaseError OpeningError(const QString &database) const;

private:
    bool Has(ISC_STATUS code) const;
    bool HasAny(std::initializer_list<ISC_STATUS> codes) const;
    QStringList ServerLines() const;

    ISC_STATUS_ARRAY vector{};
    std::chrono::milliseconds unansweredFor{0};
};

EZyDatabaseError ConnectionLost(const QString &detail = {});

} // namespace firebird
