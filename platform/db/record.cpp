#include "platform/db/record.h"

#include "platform/db/errors.h"

int FieldList::Find(QStringView name) const
{
    const QStringView bare = name.mid(name.lastIndexOf('.') + 1).trimmed();
    const auto found = std::ranges::find_if(*this, [&](const TField &field) { return SameName(field.name, bare); });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int FieldList::IndexOf(QStringView name) const
{
    const int index = Find(name);
    if (index < 0)
        throw EZyInternalError(QString("Campo '%1' non trovato.").arg(name));
    return index;
}
