#pragma once

#include "addon/communications/passwords.h"
#include "addon/communications/settings_text.h"
#include "platform/data/context.h"

#include <QIODevice>
#include <QLockFile>

#include <chrono>

/// Keeps the mail and proxy settings in their files, and makes HTTP requests through that proxy.
class TdmxComm : public QObject
{
public:
    explicit TdmxComm(QObject *owner = nullptr);

    // The settings files: settings_files.cpp. A list holds the plain password, a file the scrambled one. An empty
    // file name stands for the default file, and reading a file that is missing leaves the list its values.

    static QString dir_conf() { return SettingsFolder(); }
    const QString &GetMailConfFile() const { return mailConfFile; }
    void SetFileSmtpConf(const QString &fileName) { mailConfFile = fileName; }
    static QString GetProxyConfFile() { return dir_conf() + "proxy.conf"; }

    void mail_read_smtp_conf(QStringList &list, const QString &fileName = {}) const;
    void mail_save_smtp_conf(const QStringList &list, const QString &fileName = {}) const;
    static void http_read_proxy_conf(QStringList &list, const QString &fileName = {});
    static void http_save_proxy_conf(const QStringList &list, const QString &fileName = {});

    // Another program on the same settings folder may have written a file since it was read. These write only what
    // was changed, over what the file holds now, and leave every other line as it is; the caller, under
    // `LockSettings`, has made sure first that the file does not contradict the changes.

    void mail_change_smtp_conf(const std::vector<SettingChange> &changes, const QString &fileName = {}) const;
    /// It writes each of the four keys that the section lacks, so that it has them all.
    static void http_change_proxy_conf(const std::vector<SettingChange> &changes, const QString &fileName = {});
    /// Held while a program compares the settings files with what it read, and changes them: of two programs that
    /// save at once, the second compares with what the first wrote.
    static std::unique_ptr<QLockFile> LockSettings();

    static QString string_encrypt(const QString &plain) { return PwEnc(plain); }
    static QString string_decrypt(const QString &hex) { return PwDec(hex); }

    // Requests: http_requests.cpp. They block until they end. One that fails, or is answered with an error status,
    // raises and leaves the file or the stream as it was.

    void http_get(const QString &url, const QString &fileName);
    void http_get(const QString &url, QIODevice &stream);
    void http_post(const QString &url, QIODevice &source, QIODevice &response);
    /// Posts name=value lines as a form.
    void http_post(const QString &url, const QStringList &fields, QIODevice &response);

    /// Whether the proxy's file has changed since it was applied. Every request asks.
    bool http_need_refresh() const;
    /// Applies the proxy's file; when there is none, the proxy applied last stays in force.
    void http_setproxy();

    /// How long a server may stay silent.
    std::chrono::seconds Timeout{30};

private:
    struct Upload
    {
        QString contentType;
        QByteArray content;
    };

    QByteArray Request(const QString &url, const std::optional<Upload> &upload = {});

    QString mailConfFile = dir_conf() + "smtp.conf";
    QStringList proxy;
    qint64 proxyFileTime = -1;
};
