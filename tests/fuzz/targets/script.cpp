#include "dbalign/script/codec.h"
#include "dbalign/script/delta_script.h"
#include "tests/fuzz/targets.h"

namespace {

void CheckDecoded(const QString &text)
{
    if (const auto bytes = UnlessRefused([&] { return DecodeAndUnCompress(text); }))
        Check(DecodeAndUnCompress(CompressAndEncode(*bytes)) == *bytes, "a decoded value can be encoded again");
}

void CheckCodec(const QByteArray &input)
{
    const QString encoded = CompressAndEncode(input);
    Check(DecodeAndUnCompress(encoded) == input, "a parameter is decoded to what was encoded");
    const QByteArray stream = QByteArray::fromBase64(encoded.toLatin1());
    Check(!UnlessRefused([&] { return DecodeAndUnCompress(stream.chopped(1).toBase64()); }), "a cut value is refused");
    CheckDecoded(QString::fromUtf8(input));
    CheckDecoded(input.toBase64());
}

void CheckScript(const TXMLDSqlType &script)
{
    Check(GetDSql(DocumentOf(script)) == script, "a script is read as it was written");
    for (const TXMLSectionType &section : script.Section) {
        for (const TXMLSqlStatementType &statement : section.SqlStatement) {
            const auto values = UnlessRefused([&] { return statement.BoundValues(); });
            Check(!values || values->size() <= std::ssize(statement.SqlParams), "each value comes from a parameter");
        }
    }
}

} // namespace

void FuzzScript(const QByteArray &input)
{
    CheckCodec(input);
    if (const auto script = UnlessRefused([&] { return GetDSql(input); }))
        CheckScript(*script);
}
