#include "addon/communications/mail_headers.h"
#include "tests/fuzz/targets.h"

namespace {

QString Unfolded(QString header)
{
    header.replace("\r\n ", " ");
    Check(std::ranges::none_of(header, [](QChar each) { return each < ' '; }), "a header is one line of text");
    return header;
}

/// What a mail program shows for a text that may be made of encoded words.
QString Decoded(const QString &text)
{
    const QString opening = "=?UTF-8?B?";
    if (!text.startsWith(opening))
        return text;
    QByteArray bytes = "."; // so that a leading U+FEFF is not taken for a byte-order mark
    for (const QString &word : text.split(' '))
        bytes += QByteArray::fromBase64(word.sliced(opening.size()).chopped(2).toLatin1());
    return QString::fromUtf8(bytes).sliced(1);
}

void CheckAddresses(const QList<MailAddress> &addresses)
{
    const QList<MailAddress> read = ParseAddresses(Unfolded(AddressHeader("To", addresses)).sliced(4));
    Check(std::ranges::equal(read, addresses, {}, &MailAddress::address, &MailAddress::address),
          "the header names the same mailboxes");
    const auto shownName = [](const MailAddress &each) { return Decoded(each.name); };
    Check(std::ranges::equal(read, addresses, {}, shownName, &MailAddress::name), "the header names the same owners");
}

} // namespace

void FuzzMail(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    if (const auto addresses = UnlessRefused([&] { return ParseAddresses(text); }))
        CheckAddresses(*addresses);

    const QString subject = Decoded(Unfolded(TextHeader("Subject", text)).sliced(9));
    Check(subject.simplified() == text.simplified(), "a subject keeps its words");
    const QString attachment = Unfolded(AttachmentHeader(text));
    Check(attachment.count('"') == (attachment.endsWith('"') ? 2 : 0), "a file name stays between its quotes");
}
