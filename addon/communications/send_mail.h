#pragma once

#include "addon/communications/settings_text.h"

#include <QDateTime>
#include <QObject>

#include <chrono>

class Transfer;

/// Composes a mail and sends it over SMTP, encrypted wherever the server offers STARTTLS. What is set stays set for
/// every later send. Addresses are written as `ParseAddresses` reads them.
class TdmSendMail : public QObject
{
public:
    explicit TdmSendMail(QObject *owner = nullptr) : QObject(owner) {}

    void SetMail_From_Address(const QString &address) { sender = address; }
    void SetMail_Recipients_Addresses(const QString &list) { recipients = list; }
    void SetMail_CCList(const QString &list) { copies = list; }
    void SetMail_BccList(const QString &list) { blindCopies = list; }
    void SetMail_Subject(const QString &text) { subject = text; }
    void SetMail_BodyText(const QString &text) { bodyLines = TextLines(text.toUtf8()); }
    /// Does nothing when there is no such file.
    void Mail_AddAttachment(const QString &fileName);

    void SetSmtp_Server(const QString &host) { server = host; }
    /// Does nothing unless the port is positive.
    void SetSmtp_Port(int value);
    void SetSmtp_Auth_Needed(bool flag) { loginNeeded = flag; }
    void SetSmtp_UserName(const QString &name) { userName = name; }
    void SetSmtp_UserPass(const QString &value) { password = value; }

    /// Sends the mail, dated `when` or else now, and blocks until it is done. A failure does not raise: it joins the
    /// errors.
    void Mail_Send(const QDateTime &when = {});
    /// A line for each send that has failed, the latest first.
    void GetErrors(QStringList &list) const { list = errors; }

    /// How long the server may stay silent.
    std::chrono::seconds Timeout{30};

private:
    void Send(const QDateTime &when) const;
    QString ServerUrl() const;
    void SetEnvelopeAndHeaders(Transfer &smtp, const QDateTime &when) const;

    QString sender;
    QString recipients;
    QString copies;
    QString blindCopies;
    QString subject;
    QStringList bodyLines;
    QStringList attachments;

    QString server;
    int port = defaultSmtpPort;
    bool loginNeeded = false;
    QString userName;
    QString password;

    QStringList errors;
};
