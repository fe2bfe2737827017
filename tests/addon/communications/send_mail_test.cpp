#include "tests/addon/communications/peer.h"
#include "tests/addon/communications/settings_test.h"

#include "addon/communications/send_mail.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Not;

class Mail : public SettingsTest
{
protected:
    Mail()
    {
        mail.SetSmtp_Server("127.0.0.1");
        mail.SetMail_From_Address("scuola@example.org");
        mail.SetMail_Recipients_Addresses("anna@example.org");
    }

    /// Answers the errors so far.
    QStringList SendTo(const Peer &server, const QDateTime &when = {})
    {
        mail.SetSmtp_Port(server.Port());
        mail.SetSmtp_Port(0);
        mail.Mail_Send(when);
        QStringList errors;
        mail.GetErrors(errors);
        return errors;
    }

    void LogIn(const QString &password)
    {
        mail.SetSmtp_Auth_Needed(true);
        mail.SetSmtp_UserName("segreteria");
        mail.SetSmtp_UserPass(password);
    }

    TdmSendMail mail;
};

TEST_F(Mail, ArrivesIntactWithAndWithoutLogin)
{
    const ScopedVariable ignored("all_proxy", "http://127.0.0.1:1");
    const QString subject = "Attività di venerdì: " + QString("è così 🙂 ").repeated(9) + "fine";
    const QString body = "Gentile Niccolò,\n.\n..puntini \n\n" + QString("perché = ").repeated(200) + '\n';
    QByteArray binary;
    for (int index = 0; index < 200'000; ++index)
        binary += static_cast<char>(index * 7);
    ReplaceFile(folder.filePath("pagella è \"mia\".bin"), binary);
    ReplaceFile(folder.filePath("vuoto.txt"), "");

    mail.SetMail_From_Address("Università <scuola@example.org>");
    mail.SetMail_Recipients_Addresses(R"("Rossi, Anna" <anna@example.org>; bruno@example.org (Bruno),)");
    mail.SetMail_CCList("carla@example.org");
    mail.SetMail_BccList("Nascosto <nascosto@example.org>");
    mail.SetMail_Subject(subject);
    mail.SetMail_BodyText(body);
    for (const char *name : {"pagella è \"mia\".bin", "manca.pdf", "vuoto.txt"})
        mail.Mail_AddAttachment(folder.filePath(name));

    const Peer server{"smtp"};
    const QDateTime when({2021, 3, 5}, {14, 7, 9}, Qt::OffsetFromUTC, 3600);
    SendTo(server, when);
    LogIn("perché no?");
    ASSERT_EQ(SendTo(server, when), QStringList{});

    const QList<QJsonObject> mails = server.Mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_FALSE(mails[0]["loggedIn"].toBool());
    EXPECT_TRUE(mails[1]["loggedIn"].toBool());
    for (const QJsonObject &received : mails) {
        EXPECT_EQ(received["sender"].toString(), "scuola@example.org");
        EXPECT_THAT(received["recipients"].toVariant().toStringList(),
                    ElementsAre("anna@example.org", "bruno@example.org", "carla@example.org", "nascosto@example.org"));
        EXPECT_THAT(received["source"].toString().toLower(), Not(HasText("nascosto")));
        const QJsonValue headers = received["headers"];
        EXPECT_EQ(headers["From"].toString(), "Università <scuola@example.org>");
        EXPECT_EQ(headers["To"].toString(), R"("Rossi, Anna" <anna@example.org>, Bruno <bruno@example.org>)");
        EXPECT_EQ(headers["Cc"].toString(), "carla@example.org");
        EXPECT_EQ(headers["Subject"].toString(), subject);
        EXPECT_EQ(headers["Date"].toString(), "Fri, 05 Mar 2021 14:07:09 +0100");
        // Large providers refuse a mail that has any of these twice.
        const QStringList names = received["headerNames"].toVariant().toStringList();
        for (const QString &unique : {"Date", "From", "To", "Cc", "Subject"}) {
            const auto isIt = [&](const QString &name) { return name.compare(unique, Qt::CaseInsensitive) == 0; };
            EXPECT_EQ(std::ranges::count_if(names, isIt), 1) << qPrintable(unique);
        }
        EXPECT_EQ(received["body"].toString(), body);
        const QJsonObject attachments{{"pagella è \"mia\".bin", QString(binary.toHex())}, {"vuoto.txt", ""}};
        EXPECT_TRUE(received["attachments"] == attachments);
    }
}

TEST_F(Mail, IsEncryptedWhenOfferedAndOnlyForATrustedServer)
{
    const Peer server{"smtp", "tls", "login"};
    LogIn("perché no?");
    EXPECT_THAT(SendTo(server), ElementsAre(HasText("certificato")));

    const ScopedVariable trusted("SSL_CERT_FILE", server.Certificate());
    mail.SetSmtp_Server("localhost"); // not the name on the certificate
    EXPECT_THAT(SendTo(server), ElementsAre(HasText("certificato"), HasText("certificato")));
    mail.SetSmtp_Server("127.0.0.1");
    SendTo(server);

    ASSERT_EQ(server.Mails().size(), 1);
    EXPECT_TRUE(server.Mails()[0]["encrypted"].toBool());
}

TEST_F(Mail, ListsItsFailuresLatestFirst)
{
    const Peer server{"smtp", "login"};
    SendTo(server);
    LogIn("sbagliata");
    SendTo(server);
    SendTo({"closed"});
    const Peer silent{"silent"};
    mail.Timeout = 1s;
    SendTo(silent);
    mail.SetMail_Recipients_Addresses(" ");

    EXPECT_THAT(SendTo(server),
                ElementsAre(HasText("destinatario"), HasText("non ha risposto in tempo"),
                            HasText("Impossibile connettersi"), HasText("ha rifiutato"), HasText("530")));
    EXPECT_EQ(server.Mails().size(), 0);
}

TEST_F(Mail, LetsNoLineBreakAddAHeaderOrACommand)
{
    const Peer server{"smtp"};
    mail.SetMail_Subject("Avviso\r\nBcc: spia@example.org");
    SendTo(server);
    for (const char *address : {"a@example.org>\r\nRCPT TO:<spia@example.org", "a@example.org\nX-Spia:1",
                                "\"A\r\nX-Spia: 1\" <a@example.org>", "<a@example.org\r\nDATA>"}) {
        mail.SetMail_CCList(address);
        EXPECT_THAT(SendTo(server).value(0), HasText("non è valido")) << address;
    }

    ASSERT_EQ(server.Mails().size(), 1);
    const QJsonObject headers = server.Mails()[0]["headers"].toObject();
    EXPECT_EQ(headers["Subject"].toString(), "Avviso Bcc: spia@example.org");
    EXPECT_FALSE(headers.contains("Bcc"));
}
