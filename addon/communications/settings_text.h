#pragma once

#include <QStringList>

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
/// Leaves one line with that name, or none when the value is empty.
void SetSetting(QStringList &settings, const QString &name, const QString &value);

/// Raises when a line break would turn the rest of a value into a setting of its own.
void RequireSingleLines(const QStringList &settings);

/// The lines of a text file, whichever way they end.
QStringList TextLines(const QByteArray &text);

/// The settings in one section of an INI text, without the blanks around names and values.
QStringList IniSection(const QByteArray &text, const QString &section);
/// The text with one key of a section set. Every other line stays byte for byte, comments too, which is why
/// `QSettings` will not do.
QByteArray WithIniValue(const QByteArray &text, const QString &section, const QString &name, const QString &value);
