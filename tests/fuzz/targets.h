#pragma once

#include "platform/db/errors.h"

#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>

// A target gives any bytes to one reader of outside text. The reader may refuse them with an `EZyException`; whatever
// else leaves the target is a fault.

void FuzzFilter(const QByteArray &input);
void FuzzMail(const QByteArray &input);
void FuzzScript(const QByteArray &input);
void FuzzSettings(const QByteArray &input);
void FuzzSplitter(const QByteArray &input);

/// Each has its kept inputs in corpus/<name>/, and the words of its language in corpus/<name>.dict.
inline const std::map<std::string, void (*)(const QByteArray &)> fuzzTargets = {
    {"filter", FuzzFilter},     {"mail", FuzzMail},         {"script", FuzzScript},
    {"settings", FuzzSettings}, {"splitter", FuzzSplitter},
};

inline void Check(bool holds, const char *property)
{
    if (!holds)
        throw std::logic_error(std::string("it is not true that ") + property);
}

/// What `read` answers; nothing when it refuses.
template <class Read>
auto UnlessRefused(const Read &read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const EZyException &) {
        return std::nullopt;
    }
}
