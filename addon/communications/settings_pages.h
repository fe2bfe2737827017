#pragma once

#include "platform/forms/detail_page.h"

/// A page of boxes, each of which edits one setting.
class SettingsPage : public FieldPanel
{
public:
    using FieldPanel::FieldPanel;

    virtual void Show(const QStringList &settings);
    /// Sets the page's own settings, and leaves the others in the list alone.
    virtual void Store(QStringList &settings) const;
    /// The settings as the page would give them back after showing them.
    virtual QStringList AsShown(QStringList settings) const { return settings; }
    /// What the page calls a setting of its own, for a sentence.
    virtual QString Caption(const QString &setting) const;

protected:
    QLineEdit *Box(const QString &name, const QString &setting);
    QLineEdit *PasswordBox(const QString &name, const QString &setting);
    QLineEdit *PortBox(const QString &name, const QString &setting);

    PageBuilder page{this, nullptr};

private:
    std::vector<std::pair<QString, QLineEdit *>> boxes;
};

/// The page of the proxy settings.
class Tfrxcomm_proxy : public SettingsPage
{
public:
    explicit Tfrxcomm_proxy(QWidget *parent);
};

/// The page of the outgoing mail's settings.
class Tfrxcomm_smtp : public SettingsPage
{
public:
    explicit Tfrxcomm_smtp(QWidget *parent);

    void Show(const QStringList &settings) override;
    void Store(QStringList &settings) const override;
    QStringList AsShown(QStringList settings) const override;
    QString Caption(const QString &setting) const override;

    QLineEdit *edSmtpServer;
    QLineEdit *edSmtpPort;
    QCheckBox *ckSmtpUseLogin;
    QLineEdit *edSmtpLoginName;
    QLineEdit *edSmtpPassword;
    QLineEdit *edEMailReferent;
    QLineEdit *edEMailFromAddr;
    QPushButton *buTestSendMail;
};
