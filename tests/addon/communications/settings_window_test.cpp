#include "tests/support/window_test.h"

#include "addon/communications/files.h"
#include "addon/communications/settings_window.h"
#include "tests/addon/communications/peer.h"

class CommunicationsWindow : public WindowTest
{
protected:
    void Work(TCommCfgTypes types, std::function<void()> steps)
    {
        const auto form = CreateFormByName<TfmxComm>("TfmxComm", &window);
        form->SetCfgTypes(types);
        clerk.Expect("Parametri di connessione per comunicazioni").Then(std::move(steps));
        form->ShowModal();
    }

    const TCommCfgTypes both{cctProxy, cctMail};
    const QString smtpFile = SettingsFolder() + "smtp.conf";
    const QString proxyFile = SettingsFolder() + "proxy.conf";
};

TEST_F(CommunicationsWindow, SavesBothFilesAndReadsThemAgain)
{
    const std::pair<QString, QString> boxes[] = {
        {"edProxyServer", "proxy.example.org"},
        {"edProxyPort", "3128"},
        {"edPassword", "àèì"},
        {"edSmtpServer", "smtp.example.org"},
        {"edSmtpPort", "587"},
        {"edSmtpLoginName", "segreteria"},
        {"edSmtpPassword", " a=b "},
        {"edEMailFromAddr", "scuola@example.org"},
    };
    ReplacePrivateFile(proxyFile, "; a mano\n[FTP]\nPROXY_SERVER=altro\n");
    Work(both, [&] {
        EXPECT_EQ(clerk.Text("edSmtpPort"), "25");
        EXPECT_FALSE(clerk.IsEnabled("buApply"));
        EXPECT_FALSE(clerk.IsEnabled("edSmtpPassword"));
        clerk.Focus("ckSmtpUseLogin");
        clerk.Key("Space");
        for (const auto &[box, text] : boxes)
            clerk.Type(box, text);
        clerk.Click("buApply");
        EXPECT_FALSE(clerk.IsEnabled("buApply"));
        clerk.Type("edEMailReferent", "ripensato@example.org");
        clerk.Click("buCanc");
    });

    EXPECT_EQ(QString(ReadFile(proxyFile)), "; a mano\n[FTP]\nPROXY_SERVER=altro\n"
                                            "[HTTP]\nPROXY_SERVER=proxy.example.org\nPROXY_PORT=3128\n"
                                            "PROXY_USER_NAME=\nPROXY_PASSWORD=" +
                                                PwEnc("àèì") + '\n');
    EXPECT_THAT(QString(ReadFile(smtpFile)).split('\n'),
                testing::UnorderedElementsAre("SMTP_SERVER=smtp.example.org", "SMTP_PORT=587", "SMTP_USERAUTH=-1",
                                              "SMTP_USERNAME=segreteria", "SMTP_USERPASS=" + PwEnc(" a=b "),
                                              "MAIL_SENDER=scuola@example.org", ""));
    Work(both, [&] {
        for (const auto &[box, text] : boxes)
            EXPECT_EQ(clerk.Text(box), text);
        EXPECT_TRUE(clerk.IsEnabled("edSmtpPassword"));
        clerk.Key("Esc");
    });
}

TEST_F(CommunicationsWindow, WritesOnlyTheKindItShows)
{
    Work(cctMail, [&] {
        EXPECT_FALSE(clerk.Find<QTabWidget>("pcMain").isTabVisible(0));
        clerk.Key("Tab");
        clerk.TypeHere("2x525");
        clerk.Key("Return");
    });
    EXPECT_EQ(QString(ReadFile(smtpFile)), "SMTP_PORT=2525\n"); // the one setting that she changed
    EXPECT_FALSE(QFile::exists(proxyFile));
}

TEST_F(CommunicationsWindow, WritesNeitherFileWhenOnePasswordIsTooLong)
{
    Work(both, [&] {
        clerk.Focus("ckSmtpUseLogin");
        clerk.Key("Space");
        clerk.Type("edSmtpPassword", QString(51, 'x'));
        clerk.Expect("troppo lunga");
        clerk.Click("buOK");
        clerk.Click("buCanc");
    });
    EXPECT_FALSE(QFile::exists(proxyFile));
    EXPECT_FALSE(QFile::exists(smtpFile));
}

TEST_F(CommunicationsWindow, WritesOnlyWhatItChangedOverWhatAnotherWindowSavedMeanwhile)
{
    ReplacePrivateFile(smtpFile,
                       "# a mano\nSMTP_SERVER=smtp.vecchio\nSMTP_USERAUTH=1\nMAIL_SENDER=scuola@example.org\n");
    ReplacePrivateFile(proxyFile, "[HTTP]\nPROXY_SERVER = proxy.vecchio\nPROXY_PORT=8080\n");
    Work(both, [&] {
        Work(both, [&] {
            clerk.Type("edSmtpServer", "smtp.nuovo");
            clerk.Type("edProxyServer", "proxy.nuovo");
            clerk.Click("buOK");
        });
        clerk.Type("edEMailFromAddr", "segreteria@example.org");
        clerk.Type("edProxyPort", "3128");
        clerk.Click("buApply");
        // What the other window saved shows here now, and a second save keeps it.
        EXPECT_EQ(clerk.Text("edSmtpServer"), "smtp.nuovo");
        EXPECT_EQ(clerk.Text("edProxyServer"), "proxy.nuovo");
        clerk.Type("edEMailReferent", "tecnico@example.org");
        clerk.Click("buOK");
    });

    EXPECT_EQ(QString(ReadFile(smtpFile)), "# a mano\nSMTP_SERVER=smtp.nuovo\nSMTP_USERAUTH=1\n"
                                           "MAIL_SENDER=segreteria@example.org\nMAIL_REFERENT=tecnico@example.org\n");
    EXPECT_EQ(QString(ReadFile(proxyFile)),
              "[HTTP]\nPROXY_SERVER=proxy.nuovo\nPROXY_PORT=3128\nPROXY_USER_NAME=\nPROXY_PASSWORD=\n");
}

TEST_F(CommunicationsWindow, RefusesToUndoASettingThatAnotherWindowChangedMeanwhile)
{
    ReplacePrivateFile(smtpFile, "SMTP_SERVER=smtp.vecchio\n");
    Work(both, [&] {
        Work(cctMail, [&] {
            clerk.Type("edSmtpServer", "smtp.collega");
            clerk.Click("buOK");
        });
        clerk.Type("edSmtpServer", "smtp.mio");
        clerk.Type("edProxyPort", "3128");
        clerk.Expect("un altro programma ha cambiato anche: Server SMTP (E-Mail).");
        clerk.Click("buOK");
        EXPECT_EQ(clerk.Text("edSmtpServer"), "smtp.mio");
        EXPECT_TRUE(clerk.IsEnabled("buApply"));
        clerk.Click("buCanc");
    });

    EXPECT_EQ(QString(ReadFile(smtpFile)), "SMTP_SERVER=smtp.collega\n");
    EXPECT_FALSE(QFile::exists(proxyFile));
}

TEST_F(CommunicationsWindow, SendsATestMailWithTheValuesOnScreen)
{
    const Peer server{"smtp", "login"};
    const QString question = "Verrà inviata una e-mail di prova da <scuola@example.org> a <tecnico@example.org>";
    Work(cctMail, [&] {
        clerk.Type("edSmtpServer", "127.0.0.1");
        clerk.Type("edSmtpPort", QString::number(server.Port()));
        clerk.Click("ckSmtpUseLogin");
        clerk.Type("edSmtpLoginName", "segreteria");
        clerk.Type("edSmtpPassword", "sbagliata");
        clerk.Type("edEMailFromAddr", "scuola@example.org");
        clerk.Type("edEMailReferent", "tecnico@example.org");
        clerk.Expect(question);
        clerk.Expect("ha rifiutato il nome utente o la password");
        clerk.Click("buTestSendMail");

        clerk.Type("edSmtpPassword", "perché no?");
        for (const char *answer : {"Annulla", "OK"}) {
            clerk.Expect(question).Press(answer);
            clerk.Click("buTestSendMail");
        }
        clerk.Click("buCanc");
    });

    ASSERT_EQ(server.Mails().size(), 1);
    const QJsonObject mail = server.Mails()[0];
    EXPECT_EQ(mail["headers"]["To"].toString(), "tecnico@example.org");
    EXPECT_EQ(mail["headers"]["Subject"].toString(), "E-Mail di prova");
    EXPECT_THAT(mail["body"].toString().toStdString(),
                testing::MatchesRegex("E-Mail di prova\ninviata il ..-..-.... alle ..:..:..\n"));
    EXPECT_FALSE(QFile::exists(smtpFile));
}
