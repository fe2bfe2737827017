// The part of TdmxComm that reads and writes smtp.conf and proxy.conf.

#include "addon/communications/communications.h"
#include "addon/communications/files.h"
#include "addon/communications/settings_text.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace {

const QString proxySection = "HTTP";

QString OrDefault(const QString &fileName, const QString &defaultFile)
{
    return fileName.isEmpty() ? defaultFile : fileName;
}

void Unscramble(QStringList &list, const QString &password)
{
    SetSetting(list, password, PwDec(Setting(list, password)));
}

/// Without the defaults that reading supplies. Empty when the file is missing.
QStringList SmtpLines(const QString &path)
{
    QStringList lines;
    if (QFile::exists(path)) {
        lines = TextLines(ReadFile(path));
        Unscramble(lines, SMTP_USERPASS);
    }
    return lines;
}

QStringList AsStored(QStringList list, const QString &password)
{
    RequireSingleLines(list);
    SetSetting(list, password, PwEnc(Setting(list, password)));
    return list;
}

} // namespace

void TdmxComm::mail_read_smtp_conf(QStringList &list, const QString &fileName) const
{
    if (const QString path = OrDefault(fileName, mailConfFile); QFile::exists(path))
        list = SmtpLines(path);
    if (Setting(list, SMTP_PORT).isEmpty())
        SetSetting(list, SMTP_PORT, QString::number(defaultSmtpPort));
}

void TdmxComm::mail_save_smtp_conf(const QStringList &list, const QString &fileName) const
{
    QByteArray text;
    for (const QString &line : AsStored(list, SMTP_USERPASS))
        text += line.toUtf8() + '\n';
    ReplacePrivateFile(OrDefault(fileName, mailConfFile), text);
}

void TdmxComm::http_read_proxy_conf(QStringList &list, const QString &fileName)
{
    if (const QString path = OrDefault(fileName, GetProxyConfFile()); QFile::exists(path)) {
        list = IniSection(ReadFile(path), proxySection);
        Unscramble(list, PROXY_PASSWORD);
    }
}

void TdmxComm::http_save_proxy_conf(const QStringList &list, const QString &fileName)
{
    const QStringList stored = AsStored(list, PROXY_PASSWORD);
    const QString path = OrDefault(fileName, GetProxyConfFile());
    QByteArray text = QFile::exists(path) ? ReadFile(path) : QByteArray();
    for (const QString &name : {PROXY_SERVER, PROXY_PORT, PROXY_USER_NAME, PROXY_PASSWORD})
        text = WithIniValue(text, proxySection, name, Setting(stored, name));
    ReplacePrivateFile(path, text);
}

void TdmxComm::mail_change_smtp_conf(const std::vector<SettingChange> &changes, const QString &fileName) const
{
    const QString path = OrDefault(fileName, mailConfFile);
    QStringList lines = SmtpLines(path);
    Apply(lines, changes);
    mail_save_smtp_conf(lines, path);
}

void TdmxComm::http_change_proxy_conf(const std::vector<SettingChange> &changes, const QString &fileName)
{
    const QString path = OrDefault(fileName, GetProxyConfFile());
    QByteArray text = QFile::exists(path) ? ReadFile(path) : QByteArray();
    for (const QString &name : {PROXY_SERVER, PROXY_PORT, PROXY_USER_NAME, PROXY_PASSWORD}) {
        const auto change = std::ranges::find_if(changes, [&](const auto &each) { return SameName(each.name, name); });
        if (change == changes.end() && HasSetting(IniSection(text, proxySection), name))
            continue;
        const QString value = change == changes.end() ? QString() : change->after;
        RequireSingleLines({name + '=' + value});
        text = WithIniValue(text, proxySection, name, name == PROXY_PASSWORD ? PwEnc(value) : value);
    }
    ReplacePrivateFile(path, text);
}

std::unique_ptr<QLockFile> TdmxComm::LockSettings()
{
    QDir().mkpath(dir_conf());
    auto lock = std::make_unique<QLockFile>(dir_conf() + "settings.lock");
    if (!lock->tryLock(5000))
        throw EZyException("Un altro programma sta salvando le impostazioni: riprovare fra qualche secondo.");
    return lock;
}
