#pragma once

#include <QStringList>

#include <vector>

// The text of the settings files. Settings are lists of name=value lines, and the case of a name does not count.

inline const QString SMTP_SERVER = "SMTP_SERVER";
inline const QString SMTP_PORT = "SMTP_PORT";
inline const QString SMTP_USERAUTH = "SMTP_USERAUTH"; ///< "-1" or "0"
inline const QString SMTP_USERNAME = "SMTP_USERNAME";
inline const QString SMTP_USERPASS = "SMTP_USERPASS";
inline const QString MAIL_SENDER = "MAIL_SENDER";
inline const QString MAIL_REFERENT = "MAIL_REFERENT"; ///< where service messages go

inline const QString PROXY_SERVER = "PROXY_SERVER";
inline const QString PROXY_PORT = "PROXY_PORT";
inline const QString PROXY_USER_NAME = "PROXY_USER_NAME";
inline const QString PROXY_PASSWORD = "PROXY_PASSWORD";

inline constexpr int defaultSmtpPort = 25;

/// Empty when the name is missing.
QString Setting(const QStringList &settings, const QString &name);
/// Also when its value is empty.
bool HasSetting(const QStringList &settings, const QString &name);
/// Leaves one line with that name, or none when the value is empty.
void SetSetting(QStringList &settings, const QString &name, const QString &value);

/// A setting that the clerk changed: its value as it was read, and the one she gave it. Empty is none.
struct SettingChange
{
    QString name;
    QString before;
    QString after;
};

/// The settings whose values differ between the two lists, in the order of `after`.
std::vector<SettingChange> Changes(const QStringList &before, const QStringList &after);
/// Gives each changed setting its new value.
void Apply(QStringList &settings, const std::vector<SettingChange> &changes);
/// The names of the changes that `now` contradicts: it holds neither the value that was read nor the new one, so
/// someone else has changed that setting since.
QStringList Contradicted(const std::vector<SettingChange> &changes, const QStringList &now);

/// Raises when a line break would turn the rest of a value into a setting of its own.
void RequireSingleLines(const QStringList &settings);

/// The lines of a text file, whichever way they end.
QStringList TextLines(const QByteArray &text);

/// The settings in one section of an INI text, without the blanks around names and values.
QStringList IniSection(const QByteArray &text, const QString &section);
/// The text with one key of a section set. Every other line stays byte for byte, comments too, which is why
/// `QSettings` will not do.
QByteArray WithIniValue(const QByteArray &text, const QString &section, const QString &name, const QString &value);
