#include "platform/db/values.h"

#include "platform/db/errors.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

[[noreturn]] void RefuseConversion(const QVariant &value, const QString &expected)
{
    const QString message = value.isNull() ? QString("Manca un valore: serve %1.").arg(expected)
                                           : QString("«%1» non è %2.").arg(DisplayText(value).left(60), expected);
    throw EZyDatabaseError(EZyDatabaseError::Reason::BadValue, message);
}

} // namespace

qlonglong ToLargeInteger(const QVariant &value)
{
    bool valid = false;
    const qlonglong integer = value.toLongLong(&valid);
    if (!valid || (value.typeId() == QMetaType::Double && value.toDouble() != static_cast<double>(integer)))
        RefuseConversion(value, "un numero intero");
    return integer;
}

int ToInteger(const QVariant &value)
{
    const qlonglong integer = ToLargeInteger(value);
    if (!std::in_range<int>(integer))
        RefuseConversion(value, "un numero entro i limiti ammessi");
    return static_cast<int>(integer);
}

double ToNumber(const QVariant &value)
{
    bool valid = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().replace(',', '.').toDouble(&valid)
                                                               : value.toDouble(&valid);
    if (!valid || !std::isfinite(number))
        RefuseConversion(value, "un numero");
    return number;
}

QDate ToDate(const QVariant &value)
{
    QDate date = value.toDate();
    for (const char *format : {"d/M/yyyy", "yyyy/M/d"}) {
        if (!date.isValid())
            date = QDate::fromString(value.toString(), format);
    }
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        RefuseConversion(value, "una data valida");
    return date;
}

QString DisplayText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(u"dd/MM/yyyy");
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"dd/MM/yyyy hh:mm:ss");
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest).replace('.', ',');
    default:
        return value.toString();
    }
}

void TZyFieldValue::Add(const QString &name, const QVariant &value)
{
    if (const int index = IndexOf(name); index >= 0)
        entries[index].value = value;
    else
        entries.push_back({name, value});
}

void TZyFieldValue::Supply(const QString &name, const QVariant &value)
{
    if (!Contains(name))
        entries.push_back({name, value});
}

int TZyFieldValue::IndexOf(const QString &name) const
{
    const auto found = std::ranges::find_if(entries, [&](const Entry &entry) { return SameName(entry.name, name); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

QVariant TZyFieldValue::GetValByNames(const QString &name) const
{
    const int index = IndexOf(name);
    return index < 0 ? QVariant() : entries[index].value;
}
