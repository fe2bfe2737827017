#include "registry/filter/filter_types.h"

#include <QStringList>

QString TAnaFilter::DescribedValue(const QString &label) const
{
    const QString opening = label.toUpper() + '=';
    for (const QString &line : Descrizione.split('\n')) {
        if (line.startsWith(opening))
            return line.mid(opening.size());
    }
    return {};
}
