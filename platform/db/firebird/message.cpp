#include "platform/db/firebird/message.h"

#include "platform/db/firebird/attachment.h"
#include "platform/db/firebird/status.h"

#include <QDateTime>

#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace firebird {
namespace {

using Reason = EZyDatabaseError::Reason;

constexpr qint64 julianDayOfEpoch = 2400001; // 17 November 1858
constexpr int ticksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;
constexpr int octetsCharset = 1;
constexpr int utf8Charset = 4;
constexpr int utf8BytesPerCharacter = 4;

int TypeOf(const XSQLVAR &item)
{
    return item.sqltype & ~1;
}

int CharsetOf(const XSQLVAR &item)
{
    return item.sqlsubtype & 0xFF;
}

int MostCharacters(const XSQLVAR &item)
{
    return CharsetOf(item) == utf8Charset ? item.sqllen / utf8BytesPerCharacter : item.sqllen;
}

template <class T>
T Load(const XSQLVAR &item)
{
    T value;
    std::memcpy(&value, item.sqldata, sizeof value);
    return value;
}

template <class T>
void Store(XSQLVAR &item, const T &value)
{
    std::memcpy(item.sqldata, &value, sizeof value);
}

QDate DecodeDate(ISC_DATE date)
{
    return QDate::fromJulianDay(date + julianDayOfEpoch);
}

QTime DecodeTime(ISC_TIME time)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time / ticksPerMillisecond));
}

ISC_DATE EncodeDate(const QVariant &value)
{
    return static_cast<ISC_DATE>(ToDate(value).toJulianDay() - julianDayOfEpoch);
}

ISC_TIME EncodeTime(QTime time)
{
    return time.msecsSinceStartOfDay() * ticksPerMillisecond;
}

QVariant DecodeText(const XSQLVAR &item, QByteArrayView bytes)
{
    return CharsetOf(item) == octetsCharset ? QVariant(bytes.toByteArray()) : QVariant(QString::fromUtf8(bytes));
}

template <class T>
QVariant DecodeExact(const XSQLVAR &item)
{
    const T stored = Load<T>(item);
    if (item.sqlscale != 0)
        return static_cast<double>(stored) / std::pow(10.0, -item.sqlscale);
    return std::in_range<int>(stored) ? QVariant(static_cast<int>(stored)) : QVariant(static_cast<qlonglong>(stored));
}

template <class T>
void EncodeExact(XSQLVAR &item, const QVariant &value)
{
    const auto tooLarge = [] {
        return EZyDatabaseError(Reason::BadValue, "Il numero è troppo grande per il suo campo.");
    };
    qlonglong units = 0;
    if (item.sqlscale == 0) {
        units = ToLargeInteger(value);
    } else {
        const double scaled = ToNumber(value) * std::pow(10.0, -item.sqlscale);
        if (std::abs(scaled) > 1e15)
            throw tooLarge();
        units = std::llround(scaled);
        if (std::abs(scaled - static_cast<double>(units)) > 1e-4)
            throw EZyDatabaseError(Reason::BadValue, QString("Sono ammessi al più %1 decimali.").arg(-item.sqlscale));
    }
    if (!std::in_range<T>(units))
        throw tooLarge();
    Store(item, static_cast<T>(units));
}

QByteArray BytesOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    const QString text = value.toString();
    if (!text.isValidUtf16())
        throw EZyDatabaseError(Reason::BadValue, "Il testo contiene un carattere non valido.");
    return text.toUtf8();
}

void EncodeText(XSQLVAR &item, const QVariant &value)
{
    const QByteArray bytes = BytesOf(value);
    const auto characters = std::ranges::count_if(bytes, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (bytes.size() > item.sqllen || characters > MostCharacters(item)) {
        throw EZyDatabaseError(
            Reason::TooLong,
            QString("Il testo è troppo lungo: il suo campo ammette al più %1 caratteri.").arg(MostCharacters(item)));
    }
    Store(item, static_cast<ISC_USHORT>(bytes.size()));
    std::ranges::copy(bytes, item.sqldata + sizeof(ISC_USHORT));
}

QByteArray ReadBlob(Attachment &attachment, ISC_QUAD id)
{
    isc_blob_handle blob = 0;
    isc_tr_handle *transaction = attachment.Transaction();
    attachment.Check(attachment.Call(
        [&](ISC_STATUS *status) { isc_open_blob2(status, attachment.Handle(), transaction, &blob, &id, 0, nullptr); }));

    QByteArray bytes;
    char segment[16384];
    for (unsigned short size = 0;;) {
        ISC_STATUS outcome = 0;
        const Status status = attachment.Call(
            [&](ISC_STATUS *status) { outcome = isc_get_segment(status, &blob, &size, sizeof segment, segment); });
        if (outcome == isc_segstr_eof)
            break;
        if (outcome != isc_segment)
            attachment.Check(status);
        bytes.append(segment, size);
    }
    attachment.Check(attachment.Call([&](ISC_STATUS *status) { isc_close_blob(status, &blob); }));
    return bytes;
}

ISC_QUAD WriteBlob(Attachment &attachment, const QByteArray &bytes)
{
    constexpr qsizetype segmentSize = 16384;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_tr_handle *transaction = attachment.Transaction();
    attachment.Check(attachment.Call([&](ISC_STATUS *status) {
        isc_create_blob2(status, attachment.Handle(), transaction, &blob, &id, 0, nullptr);
    }));
    for (qsizetype start = 0; start < bytes.size(); start += segmentSize) {
        const auto size = static_cast<unsigned short>(std::min(segmentSize, bytes.size() - start));
        attachment.Check(attachment.Call(
            [&](ISC_STATUS *status) { isc_put_segment(status, &blob, size, bytes.constData() + start); }));
    }
    attachment.Check(attachment.Call([&](ISC_STATUS *status) { isc_close_blob(status, &blob); }));
    return id;
}

QVariant Decode(Attachment &attachment, const XSQLVAR &item)
{
    switch (TypeOf(item)) {
    case SQL_VARYING:
        return DecodeText(item, {item.sqldata + sizeof(ISC_USHORT), Load<ISC_USHORT>(item)});
    case SQL_TEXT: {
        QByteArrayView padded(item.sqldata, item.sqllen);
        while (CharsetOf(item) != octetsCharset && padded.endsWith(' '))
            padded.chop(1);
        return DecodeText(item, padded);
    }
    case SQL_SHORT:
        return DecodeExact<qint16>(item);
    case SQL_LONG:
        return DecodeExact<qint32>(item);
    case SQL_INT64:
        return DecodeExact<qint64>(item);
    case SQL_FLOAT:
        // Through its decimal text, so that 6.1 does not come back as 6.099999904632568.
        return QString::number(Load<float>(item), 'g', 7).toDouble();
    case SQL_DOUBLE:
        return Load<double>(item);
    case SQL_BOOLEAN:
        return BoolToInt(Load<FB_BOOLEAN>(item) != 0);
    case SQL_TYPE_DATE:
        return DecodeDate(Load<ISC_DATE>(item));
    case SQL_TYPE_TIME:
        return DecodeTime(Load<ISC_TIME>(item));
    case SQL_TIMESTAMP: {
        const auto stamp = Load<ISC_TIMESTAMP>(item);
        return QDateTime(DecodeDate(stamp.timestamp_date), DecodeTime(stamp.timestamp_time));
    }
    case SQL_BLOB: {
        const QByteArray bytes = ReadBlob(attachment, Load<ISC_QUAD>(item));
        return item.sqlsubtype == isc_blob_text ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
    }
    default:
        throw EZyInternalError(QString("Tipo di colonna %1 non gestito.").arg(TypeOf(item)));
    }
}

void Encode(Attachment &attachment, XSQLVAR &item, const QVariant &value)
{
    switch (TypeOf(item)) {
    case SQL_VARYING:
        return EncodeText(item, value);
    case SQL_SHORT:
        return EncodeExact<qint16>(item, value);
    case SQL_LONG:
        return EncodeExact<qint32>(item, value);
    case SQL_INT64:
        return EncodeExact<qint64>(item, value);
    case SQL_FLOAT:
        return Store(item, static_cast<float>(ToNumber(value)));
    case SQL_DOUBLE:
        return Store(item, ToNumber(value));
    case SQL_BOOLEAN:
        return Store<FB_BOOLEAN>(item, value.toBool());
    case SQL_TYPE_DATE:
        return Store(item, EncodeDate(value));
    case SQL_TYPE_TIME:
        return Store(item, EncodeTime(value.toTime()));
    case SQL_TIMESTAMP:
        return Store(item, ISC_TIMESTAMP{EncodeDate(value), EncodeTime(value.toDateTime().time())});
    case SQL_BLOB:
        return Store(item, WriteBlob(attachment, BytesOf(value)));
    case SQL_NULL: // the parameter of "? IS NULL" has no value but its flag
        return;
    default:
        throw EZyInternalError(QString("Tipo di parametro %1 non gestito.").arg(TypeOf(item)));
    }
}

TField::Type FieldTypeOf(const XSQLVAR &item)
{
    switch (TypeOf(item)) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_BOOLEAN:
        return item.sqlscale == 0 ? TField::Type::Integer : TField::Type::Number;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return TField::Type::Number;
    case SQL_TYPE_DATE:
        return TField::Type::Date;
    case SQL_TYPE_TIME:
        return TField::Type::Time;
    case SQL_TIMESTAMP:
        return TField::Type::Timestamp;
    case SQL_BLOB:
        return item.sqlsubtype == isc_blob_text ? TField::Type::Text : TField::Type::Binary;
    default:
        return TField::Type::Text;
    }
}

std::span<XSQLVAR> ItemsOf(XSQLDA *descriptor)
{
    return {&descriptor->sqlvar[0], static_cast<size_t>(descriptor->sqld)};
}

} // namespace

void Message::Describe(const std::function<void(XSQLDA *)> &describe)
{
    describe(Descriptor());
    if (Count() > Descriptor()->sqln) {
        Reserve(Count());
        describe(Descriptor());
    }

    nullFlags.resize(Count());
    for (XSQLVAR &item : ItemsOf(Descriptor())) {
        item.sqlind = &nullFlags[buffers.size()];
        item.sqldata = reinterpret_cast<char *>(buffers.emplace_back(item.sqllen / sizeof(qint64) + 2).data());
        item.sqltype |= 1; // any item may be NULL; the table's own rules decide
    }
}

FieldList Message::Fields()
{
    FieldList fields;
    for (const XSQLVAR &item : ItemsOf(Descriptor())) {
        const bool bounded = TypeOf(item) == SQL_TEXT || TypeOf(item) == SQL_VARYING;
        fields.push_back({.name = QString::fromUtf8(item.aliasname, item.aliasname_length),
                          .table = QString::fromUtf8(item.relname, item.relname_length),
                          .column = QString::fromUtf8(item.sqlname, item.sqlname_length),
                          .type = FieldTypeOf(item),
                          .size = bounded ? MostCharacters(item) : 0});
    }
    return fields;
}

QVariantList Message::Read(Attachment &attachment)
{
    QVariantList values;
    values.reserve(Count());
    for (const XSQLVAR &item : ItemsOf(Descriptor()))
        values << (*item.sqlind < 0 ? QVariant() : Decode(attachment, item));
    return values;
}

void Message::Write(Attachment &attachment, int index, const QVariant &value)
{
    XSQLVAR &item = ItemsOf(Descriptor())[index];
    if (TypeOf(item) == SQL_TEXT)
        item.sqltype = SQL_VARYING | 1; // spares us the padding
    const bool null = value.isNull() || (value.typeId() == QMetaType::QDate && value.toDate().isNull());
    *item.sqlind = null ? -1 : 0;
    if (!null)
        Encode(attachment, item, value);
}

void Message::Reserve(int count)
{
    descriptor.assign(XSQLDA_LENGTH(count) / sizeof(qint64) + 1, 0);
    Descriptor()->version = SQLDA_VERSION1;
    Descriptor()->sqln = static_cast<ISC_SHORT>(count);
}

} // namespace firebird
