#include "addon/communications/send_mail.h"

#include "addon/communications/files.h"
#include "addon/communications/mail_headers.h"
#include "addon/communications/transfer.h"
#include "platform/db/errors.h"

#include <QFileInfo>
#include <QUrl>

namespace {

/// The text and the attachments of a mail.
class MailContent
{
public:
    explicit MailContent(Transfer &smtp) : smtp(smtp) { smtp.Set(CURLOPT_MIMEPOST, mime.get()); }

    void AddText(const QStringList &lines)
    {
        curl_mimepart *part = AddPart((lines.join("\r\n") + "\r\n").toUtf8(), "quoted-printable");
        smtp.Check(curl_mime_type(part, "text/plain; charset=UTF-8"));
    }

    void AddFile(const QString &path)
    {
        const QString name = QFileInfo(path).fileName();
        curl_mimepart *part = AddPart(ReadFile(path), "base64");
        smtp.Check(curl_mime_filename(part, name.toUtf8().constData())); // libcurl tells the type from it
        smtp.Check(curl_mime_headers(part, smtp.List({AttachmentHeader(name)}), false));
    }

private:
    curl_mimepart *AddPart(const QByteArray &content, const char *encoding)
    {
        curl_mimepart *part = curl_mime_addpart(mime.get());
        smtp.Check(curl_mime_data(part, content.constData(), content.size()));
        smtp.Check(curl_mime_encoder(part, encoding));
        return part;
    }

    Transfer &smtp;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime{curl_mime_init(smtp.Handle()), curl_mime_free};
};

} // namespace

void TdmSendMail::Mail_AddAttachment(const QString &fileName)
{
    if (QFileInfo(fileName).isFile())
        attachments << fileName;
}

void TdmSendMail::SetSmtp_Port(int value)
{
    if (value > 0)
        port = value;
}

void TdmSendMail::Mail_Send(const QDateTime &when)
{
    try {
        Send(when.isValid() ? when : QDateTime::currentDateTime());
    } catch (const EZyException &error) {
        const QString detail = error.Detail().simplified();
        errors.prepend(detail.isEmpty() ? error.Message() : QString("%1 (%2)").arg(error.Message(), detail));
    } catch (const std::exception &error) {
        errors.prepend(error.what());
    }
}

void TdmSendMail::Send(const QDateTime &when) const
{
    Transfer smtp(ServerUrl(), "smtp", Timeout);
    smtp.Set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
    if (loginNeeded) {
        smtp.Set(CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN;AUTH=PLAIN");
        smtp.Set(CURLOPT_USERNAME, userName);
        smtp.Set(CURLOPT_PASSWORD, password);
    }
    SetEnvelopeAndHeaders(smtp, when);

    MailContent content(smtp);
    content.AddText(bodyLines);
    for (const QString &path : attachments)
        content.AddFile(path);
    smtp.Perform();
}

QString TdmSendMail::ServerUrl() const
{
    QUrl url("smtp:");
    url.setHost(server.trimmed());
    url.setPort(port);
    if (url.host().isEmpty() || url.port() != port)
        throw EZyException("Il nome o la porta del server SMTP non sono validi.");
    return url.toString(QUrl::FullyEncoded);
}

void TdmSendMail::SetEnvelopeAndHeaders(Transfer &smtp, const QDateTime &when) const
{
    const QList<MailAddress> from = ParseAddresses(sender);
    const QList<MailAddress> to = ParseAddresses(recipients);
    const QList<MailAddress> cc = ParseAddresses(copies);
    QStringList everyone;
    for (const MailAddress &each : to + cc + ParseAddresses(blindCopies))
        everyone << each.address;
    if (from.size() != 1)
        throw EZyException("Indicare un indirizzo e-mail, uno solo, come mittente.");
    if (everyone.isEmpty())
        throw EZyException("Indicare l'indirizzo e-mail di almeno un destinatario.");
    smtp.Set(CURLOPT_MAIL_FROM, from.first().address);
    smtp.Set(CURLOPT_MAIL_RCPT, smtp.List(everyone));

    QStringList headers{AddressHeader("From", from)};
    if (!to.isEmpty())
        headers << AddressHeader("To", to);
    if (!cc.isEmpty())
        headers << AddressHeader("Cc", cc);
    headers << TextHeader("Subject", subject) << "Date: " + when.toString(Qt::RFC2822Date) << "X-Mailer: QW-Tovrak";
    smtp.Set(CURLOPT_HTTPHEADER, smtp.List(headers));
}
