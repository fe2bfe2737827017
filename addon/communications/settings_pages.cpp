#include "addon/communications/settings_pages.h"

#include "addon/communications/settings_text.h"
#include "platform/controls/appearance.h"
#include "platform/controls/edits.h"
#include "platform/controls/widgets.h"

void SettingsPage::Show(const QStringList &settings)
{
    for (const auto &[setting, box] : boxes)
        box->setText(Setting(settings, setting));
}

void SettingsPage::Store(QStringList &settings) const
{
    for (const auto &[setting, box] : boxes)
        SetSetting(settings, setting, box->text());
}

QString SettingsPage::Caption(const QString &setting) const
{
    for (const auto &[name, box] : boxes) {
        if (SameName(name, setting))
            return LabelOf(box)->text().remove('&');
    }
    return setting;
}

QLineEdit *SettingsPage::Box(const QString &name, const QString &setting)
{
    auto *box = Named<QLineEdit>(name, this);
    box->setMinimumWidth(Scaled(200));
    boxes.emplace_back(setting, box);
    return box;
}

QLineEdit *SettingsPage::PasswordBox(const QString &name, const QString &setting)
{
    QLineEdit *box = Box(name, setting);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("lineedit-password-character: 42"); // an asterisk
    return box;
}

QLineEdit *SettingsPage::PortBox(const QString &name, const QString &setting)
{
    QLineEdit *box = Box(name, setting);
    box->setFixedWidth(Scaled(50));
    return box;
}

Tfrxcomm_proxy::Tfrxcomm_proxy(QWidget *parent) : SettingsPage(parent)
{
    page.Add("Server proxy", Box("edProxyServer", PROXY_SERVER));
    page.Beside().Add("Porta", PortBox("edProxyPort", PROXY_PORT));
    page.Add("Login", Box("edProxyUserName", PROXY_USER_NAME));
    page.Add("Password", PasswordBox("edPassword", PROXY_PASSWORD));
    page.AddWide(new QLabel("N.B.: verranno usate queste impostazioni per tutti i protocolli"));
}

Tfrxcomm_smtp::Tfrxcomm_smtp(QWidget *parent) : SettingsPage(parent)
{
    SetBold(page.AddWide(new QLabel("Impostazioni per il server della posta in uscita")));
    PageBuilder server = page.Group("paServer");
    edSmtpServer = server.Add("Server SMTP", Box("edSmtpServer", SMTP_SERVER));
    edSmtpPort = server.Beside().Add("Porta", PortBox("edSmtpPort", SMTP_PORT));
    LimitToDigits(*edSmtpPort, 5);
    ckSmtpUseLogin = server.Add({}, Named<QCheckBox>("ckSmtpUseLogin", "Usa nome-utente e password"));
    edSmtpLoginName = server.Add("Nome utente", Box("edSmtpLoginName", SMTP_USERNAME));
    edSmtpPassword = server.Add("Password", PasswordBox("edSmtpPassword", SMTP_USERPASS));
    for (QLineEdit *box : {edSmtpLoginName, edSmtpPassword}) {
        box->setEnabled(false);
        connect(ckSmtpUseLogin, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }

    const auto addUnder = [this](const QString &label, QLineEdit *box) {
        page.AddWide(LabelFor(box, label));
        return page.AddWide(box);
    };
    edEMailReferent = addUnder("Indirizzo e-mail per comunicazioni di servizio (errori, segnalazioni, ecc...)",
                               Box("edEMailReferent", MAIL_REFERENT));
    edEMailFromAddr = addUnder("Indirizzo e-mail da usare come mittente predefinito per la posta in uscita",
                               Box("edEMailFromAddr", MAIL_SENDER));
    buTestSendMail = page.AddWide(Named<QPushButton>("buTestSendMail"));
    buTestSendMail->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

/// Any number but 0; nothing, or what is no number, is false.
bool NeedsLogin(const QStringList &settings)
{
    return Setting(settings, SMTP_USERAUTH).toDouble() != 0;
}

QString LoginSetting(bool needed)
{
    return needed ? "-1" : "0";
}

} // namespace

void Tfrxcomm_smtp::Show(const QStringList &settings)
{
    SettingsPage::Show(settings);
    ckSmtpUseLogin->setChecked(NeedsLogin(settings));
}

void Tfrxcomm_smtp::Store(QStringList &settings) const
{
    SettingsPage::Store(settings);
    SetSetting(settings, SMTP_USERAUTH, LoginSetting(ckSmtpUseLogin->isChecked()));
}

QStringList Tfrxcomm_smtp::AsShown(QStringList settings) const
{
    SetSetting(settings, SMTP_USERAUTH, LoginSetting(NeedsLogin(settings)));
    return settings;
}

QString Tfrxcomm_smtp::Caption(const QString &setting) const
{
    return SameName(setting, SMTP_USERAUTH) ? ckSmtpUseLogin->text() : SettingsPage::Caption(setting);
}
