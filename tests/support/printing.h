#pragma once

#include "platform/db/errors.h"
#include "platform/db/values.h"

#include <gmock/gmock.h>

// How GoogleTest shows and matches Qt's values.

inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *stream)
{
    *stream << (value.isNull() ? "NULL" : DisplayText(value).toStdString() + " (" + value.typeName() + ")");
}

inline void PrintTo(QDate date, std::ostream *stream)
{
    *stream << DisplayText(date).toStdString();
}

inline std::ostream &operator<<(std::ostream &stream, const QString &text)
{
    return stream << text.toStdString();
}

MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(part);
}

/// `EXPECT_THAT([&] { ... }, Raises("part of the message"))`
inline auto Raises(const std::string &part)
{
    return testing::ThrowsMessage<EZyException>(testing::HasSubstr(part));
}
