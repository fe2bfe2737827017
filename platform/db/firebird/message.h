#pragma once

#include "platform/db/record.h"

#include <ibase.h>

namespace firebird {

class Attachment;

/// The parameters or the columns of a statement as the client library lays them out, and the conversion between
/// those bytes and our values.
class Message
{
public:
    Message() { Reserve(16); }

    XSQLDA *Descriptor() { return reinterpret_cast<XSQLDA *>(descriptor.data()); }
    int Count() { return Descriptor()->sqld; }

    /// Has `describe` fill the descriptor, and gives each item its buffer.
    void Describe(const std::function<void(XSQLDA *)> &describe);
    FieldList Fields();

    QVariantList Read(Attachment &attachment);
    /// Raises when the value does not fit the item.
    void Write(Attachment &attachment, int index, const QVariant &value);

private:
    void Reserve(int count);

    std::vector<qint64> descriptor;
    std::vector<std::vector<qint64>> buffers;
    std::vector<ISC_SHORT> nullFlags;
};

} // namespace firebird
