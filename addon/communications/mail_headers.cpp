#include "addon/communications/mail_headers.h"

#include "platform/db/errors.h"

#include <QRegularExpression>

namespace {

const QString fold = "\r\n ";

/// Whether every mail program takes the text as it stands, between quotes too.
bool IsPlain(const QString &text)
{
    static const QRegularExpression shortAscii(R"(\A[ !#-\[\]-~]{0,68}\z)");
    return shortAscii.match(text).hasMatch() && !text.contains("=?");
}

/// RFC 2047: words that fit a line, each made of whole characters.
QString EncodedWords(const QString &text)
{
    constexpr int bytesInWord = 39;
    QByteArrayList words{{}};
    for (const char32_t character : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&character, 1).toUtf8();
        if (words.last().size() + bytes.size() > bytesInWord)
            words.emplaceBack();
        words.last() += bytes;
    }
    QStringList encoded;
    for (const QByteArray &word : words)
        encoded << "=?UTF-8?B?" + word.toBase64() + "?=";
    return encoded.join(fold);
}

QString Unquoted(const QString &name)
{
    static const QRegularExpression quoting(R"(\\(.)|")");
    return name.trimmed().replace(quoting, R"(\1)");
}

MailAddress ParseAddress(const QString &entry)
{
    static const QString address = R"((?<address>[^\p{Z}\p{C}<>(),;"\\]+))";
    static const QRegularExpression forms[] = {
        QRegularExpression(R"(\A(?<name>[^\r\n]*)<)" + address + R"(>\z)"),
        QRegularExpression(R"(\A)" + address + R"( *(\((?<name>[^\r\n]*)\))?\z)"),
    };
    for (const QRegularExpression &form : forms) {
        if (const auto match = form.match(entry); match.hasMatch())
            return {Unquoted(match.captured("name")), match.captured("address")};
    }
    throw EZyException(QString("L'indirizzo e-mail «%1» non è valido.").arg(entry.simplified()));
}

} // namespace

QList<MailAddress> ParseAddresses(const QString &list)
{
    // A separator does not count between quotes or brackets.
    static const QRegularExpression entries(R"re(("(\\.|[^"\\])*+"|\([^()]*+\)|[^,;])++)re");
    QList<MailAddress> addresses;
    for (const QRegularExpressionMatch &match : entries.globalMatch(list)) {
        if (const QString entry = match.captured().trimmed(); !entry.isEmpty())
            addresses << ParseAddress(entry);
    }
    return addresses;
}

QString AddressHeader(const QString &header, const QList<MailAddress> &addresses)
{
    QStringList entries;
    for (const auto &[name, address] : addresses) {
        if (name.isEmpty())
            entries << address;
        else
            entries << QString("%1 <%2>").arg(IsPlain(name) ? '"' + name + '"' : EncodedWords(name), address);
    }
    return header + ": " + entries.join(',' + fold);
}

QString TextHeader(const QString &header, const QString &text)
{
    static const QRegularExpression lineBreaks(R"(\R+)");
    const QString line = QString(text).replace(lineBreaks, " ");
    return header + ": " + (IsPlain(line) ? line : EncodedWords(line));
}

QString AttachmentHeader(const QString &fileName)
{
    const QString parameter = IsPlain(fileName) ? "filename=\"" + fileName + '"'
                                                : "filename*=UTF-8''" + QString(fileName.toUtf8().toPercentEncoding());
    return "Content-Disposition: attachment;" + fold + parameter;
}
