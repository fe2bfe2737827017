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
    dmxComm.http_read_proxy_conf(proxySettings);
    frxProxyParams->Show(proxySettings);
}

void TfmxComm::ReadMailParams()
{
    dmxComm.mail_read_smtp_conf(smtpSettings);
    frxSmtpParams->Show(smtpSettings);
}

void TfmxComm::SaveAllParams()
{
    frxProxyParams->Store(proxySettings);
    frxSmtpParams->Store(smtpSettings);
    // What the second file would refuse must keep the first from being written too.
    RequireSingleLines(smtpSettings);
    RequireStorablePassword(Setting(smtpSettings, SMTP_USERPASS));

    if (shown.testFlag(cctProxy))
        SaveProxyParams();
    if (shown.testFlag(cctMail))
        SaveMailParams();
    changes = 0;
}
