#include "addon/communications/settings_window.h"

#include "addon/communications/send_mail.h"
#include "platform/controls/action.h"
#include "platform/controls/cursor.h"
#include "platform/controls/guard.h"
#include "platform/controls/widgets.h"
#include "platform/forms/frame.h"

#include <QActionGroup>

namespace {

QWidget *AddTab(QTabWidget *tabs, const QString &name, const QString &caption, QWidget *frame)
{
    auto *tab = Named<QWidget>(name);
    (new QVBoxLayout(tab))->addWidget(frame);
    tab->layout()->setContentsMargins(0, 0, 0, 0);
    tabs->setTabVisible(tabs->addTab(tab, caption), false);
    return tab;
}

} // namespace

TfmxComm::TfmxComm(QWidget *parent)
    : TfmZyVuota(parent, "Parametri di connessione per comunicazioni"), pcMain(Named<QTabWidget>("pcMain", this)),
      frxProxyParams(Named<Tfrxcomm_proxy>("frxProxyParams", this)),
      frxSmtpParams(Named<Tfrxcomm_smtp>("frxSmtpParams", this))
{
    tsProxy = AddTab(pcMain, "tsProxy", "Proxy", frxProxyParams);
    tsMail = AddTab(pcMain, "tsMail", "E-Mail", frxSmtpParams);
    Body()->addWidget(pcMain);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CreateActions();
    CountChanges();
}

void TfmxComm::SetCfgTypes(TCommCfgTypes types)
{
    shown = types;
    pcMain->setTabVisible(pcMain->indexOf(tsProxy), shown.testFlag(cctProxy));
    pcMain->setTabVisible(pcMain->indexOf(tsMail), shown.testFlag(cctMail));
    pcMain->setCurrentWidget(shown.testFlag(cctProxy) ? tsProxy : tsMail);
    TryFocus(FirstTabStop(pcMain->currentWidget()));
    ReadAllParams();
}

void TfmxComm::CreateActions()
{
    auto *acOK = new TZyAction(this, "acOK", {"OK"}, [this] { acOKExecute(); });
    auto *acCanc = new TZyAction(this, "acCanc", {"Annulla"}, [this] { SetModalResult(mrCancel); });
    auto *acApply = new TZyAction(this, "acApply", {"Applica"}, [this] { SaveAllParams(); });
    acApply->EnabledWhen([this] { return changes > 0; });
    auto *acTestSendMail =
        new TZyAction(this, "acTestSendMail", {"Prova invio e-mail"}, [this] { acTestSendMailExecute(); });
    acTestSendMail->Bind(frxSmtpParams->buTestSendMail);
    // Gathered under one name for whoever looks for the window's commands.
    auto *alMain = Named<QActionGroup>("alMain", this);
    alMain->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *action : {acOK, acCanc, acApply, acTestSendMail})
        alMain->addAction(action);

    auto *buttonRow = new QHBoxLayout;
    Body()->addLayout(buttonRow);
    buttonRow->addStretch();
    for (const auto &[name, action] : {std::pair{"buOK", acOK}, {"buCanc", acCanc}, {"buApply", acApply}}) {
        auto *button = Named<QPushButton>(name, this);
        button->setDefault(action == acOK);
        action->Bind(button);
        buttonRow->addWidget(button);
    }
}

void TfmxComm::CountChanges()
{
    for (const QLineEdit *box : pcMain->findChildren<QLineEdit *>()) {
        if (box != frxSmtpParams->edSmtpPort)
            Connect(box, &QLineEdit::textChanged, this, [this] { OnChange_General(); });
    }
    Connect(frxSmtpParams->ckSmtpUseLogin, &QCheckBox::toggled, this, [this] { OnChange_General(); });
}

void TfmxComm::acOKExecute()
{
    SaveAllParams();
    SetModalResult(mrOk);
}

void TfmxComm::acTestSendMailExecute()
{
    const Tfrxcomm_smtp &page = *frxSmtpParams;
    const QString from = page.edEMailFromAddr->text();
    const QString to = page.edEMailReferent->text();
    const MessageBox question{.text = QString("Verrà inviata una e-mail di prova da <%1> a <%2>").arg(from, to),
                              .icon = QMessageBox::Information,
                              .buttons = QMessageBox::Ok | QMessageBox::Cancel,
                              .title = ""};
    if (ShowMessageBox(question) != mrOk)
        return;

    const WaitCursor hourglass;
    const QDateTime now = QDateTime::currentDateTime();
    TdmSendMail mail;
    mail.SetMail_From_Address(from);
    mail.SetMail_Recipients_Addresses(to);
    mail.SetMail_Subject("E-Mail di prova");
    mail.SetMail_BodyText("E-Mail di prova\r\ninviata il " + now.toString("dd-MM-yyyy' alle 'HH:mm:ss"));
    mail.SetSmtp_Server(page.edSmtpServer->text());
    mail.SetSmtp_Port(page.edSmtpPort->text().toInt()); // no number is 0, which leaves the default
    mail.SetSmtp_Auth_Needed(page.ckSmtpUseLogin->isChecked());
    mail.SetSmtp_UserName(page.edSmtpLoginName->text());
    mail.SetSmtp_UserPass(page.edSmtpPassword->text());
    mail.Mail_Send(now);

    QStringList errors;
    mail.GetErrors(errors);
    if (!errors.isEmpty())
        ShowMessageBox({.text = errors.join('\n'), .title = "Prova invio e-mail"});
}

void TfmxComm::ReadAllParams()
{
    if (shown.testFlag(cctProxy))
        ReadProxyParams();
    if (shown.testFlag(cctMail))
        ReadMailParams();
    changes = 0;
}

void TfmxComm::ReadProxyParams()
{
    proxySettings.clear();
    dmxComm.http_read_proxy_conf(proxySettings);
    frxProxyParams->Show(proxySettings);
    // As the boxes will give them back: a setting that the clerk leaves alone is no change.
    frxProxyParams->Store(proxySettings);
}

void TfmxComm::ReadMailParams()
{
    smtpSettings.clear();
    dmxComm.mail_read_smtp_conf(smtpSettings);
    frxSmtpParams->Show(smtpSettings);
    frxSmtpParams->Store(smtpSettings);
}

void TfmxComm::SaveAllParams()
{
    QStringList proxyWanted = proxySettings;
    frxProxyParams->Store(proxyWanted);
    QStringList smtpWanted = smtpSettings;
    frxSmtpParams->Store(smtpWanted);
    // What the second file would refuse must keep the first from being written too.
    for (const auto &[settings, password] : {std::pair{proxyWanted, PROXY_PASSWORD}, {smtpWanted, SMTP_USERPASS}}) {
        RequireSingleLines(settings);
        RequireStorablePassword(Setting(settings, password));
    }

    // Another program on the same settings may have saved since the window read them: only what the clerk changed is
    // written, and never over a value that the other program gave the same setting meanwhile.
    const auto changesOf = [this](TCommCfgType kind, const QStringList &read, const QStringList &wanted) {
        return shown.testFlag(kind) ? Changes(read, wanted) : std::vector<SettingChange>();
    };
    const std::vector<SettingChange> proxyChanges = changesOf(cctProxy, proxySettings, proxyWanted);
    const std::vector<SettingChange> smtpChanges = changesOf(cctMail, smtpSettings, smtpWanted);
    if (!proxyChanges.empty() || !smtpChanges.empty()) {
        const auto lock = TdmxComm::LockSettings();
        RequireUncontradicted(proxyChanges, smtpChanges);
        if (!proxyChanges.empty())
            TdmxComm::http_change_proxy_conf(proxyChanges);
        if (!smtpChanges.empty())
            dmxComm.mail_change_smtp_conf(smtpChanges);
    }
    // The boxes show what the files hold now, the other program's changes too, so that a later save has them as read.
    ReadAllParams();
}

void TfmxComm::RequireUncontradicted(const std::vector<SettingChange> &proxyChanges,
                                     const std::vector<SettingChange> &smtpChanges) const
{
    QStringList contradicted;
    const auto compare = [&](const std::vector<SettingChange> &changes, const SettingsPage &page, const QString &tab,
                             const std::function<void(QStringList &)> &read) {
        if (changes.empty())
            return; // a file that the clerk did not change is not even read
        QStringList now;
        read(now);
        for (const QString &name : Contradicted(changes, page.AsShown(now)))
            contradicted << QString("%1 (%2)").arg(page.Caption(name), tab);
    };
    compare(proxyChanges, *frxProxyParams, "Proxy", [](QStringList &now) { TdmxComm::http_read_proxy_conf(now); });
    compare(smtpChanges, *frxSmtpParams, "E-Mail", [this](QStringList &now) { dmxComm.mail_read_smtp_conf(now); });
    if (!contradicted.isEmpty()) {
        throw EZyException(
            QString("Mentre questa finestra era aperta, un'altra finestra o un altro programma ha cambiato "
                    "anche: %1.\n\nPer non annullare quelle modifiche non è stato salvato nulla. Premere Annulla, "
                    "riaprire la finestra per vedere i valori attuali e ripetere le proprie modifiche.")
                .arg(contradicted.join(", ")));
    }
}
