#pragma once

#include <QString>

#include <ibase.h>

namespace firebird {

class Statement;

/// Is told of the work that the client library is given, so that the benchmark can repeat it without our layers.
class Observer
{
public:
    enum class Step { Attach, Start, Commit, Rollback };

    virtual ~Observer() = default;

    virtual void Took(Step step) = 0;
    virtual void Executed(const Statement &statement, const XSQLDA &parameters) = 0;
    /// `found` is false at the end of the rows.
    virtual void Fetched(const Statement &statement, bool found) = 0;
};

/// Null unless somebody is measuring.
extern Observer *observer;

} // namespace firebird
