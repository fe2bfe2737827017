#include "dbalign/script/codec.h"

#include "platform/db/errors.h"

#include <QScopeGuard>
#include <QStringList>

#define ZLIB_CONST
#include <zlib.h>

namespace {

QByteArray Deflated(const QByteArray &bytes)
{
    uLongf size = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef *>(stream.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
                 bytes.size()) != Z_OK)
        throw std::bad_alloc();
    return stream.first(static_cast<qsizetype>(size));
}

QByteArray Inflated(const QByteArray &compressed)
{
    z_stream stream{.next_in = reinterpret_cast<const Bytef *>(compressed.constData()),
                    .avail_in = static_cast<uInt>(compressed.size())};
    int outcome = inflateInit(&stream);
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray bytes;
    char block[16384];
    while (outcome == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(block);
        stream.avail_out = sizeof block;
        outcome = inflate(&stream, Z_NO_FLUSH);
        bytes.append(block, static_cast<qsizetype>(sizeof block - stream.avail_out));
    }
    if (outcome != Z_STREAM_END || stream.avail_in != 0)
        throw EZyException("Il valore di un parametro non è un flusso zlib integro.");
    return bytes;
}

} // namespace

QString CompressAndEncode(const QByteArray &bytes)
{
    constexpr qsizetype lineLength = 76;
    const QString encoded = QString::fromLatin1(Deflated(bytes).toBase64());
    QStringList lines;
    for (qsizetype start = 0; start < encoded.size(); start += lineLength)
        lines << encoded.mid(start, lineLength);
    return lines.join("\r\n");
}

QString CompressAndEncode(QIODevice &stream)
{
    stream.reset();
    return CompressAndEncode(stream.readAll());
}

QByteArray DecodeAndUnCompress(const QString &text)
{
    // XML turns the line breaks of an attribute into blanks.
    const QByteArray letters = text.simplified().remove(' ').toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw EZyException("Il valore di un parametro non è in base64.");
    return Inflated(*decoded);
}
