#include "addon/communications/passwords.h"
#include "addon/communications/settings_text.h"
#include "tests/fuzz/targets.h"

namespace {

void CheckIniFile(const QByteArray &text, const QString &value)
{
    const QByteArray changed = WithIniValue(text, "Mail", SMTP_SERVER, value);
    QStringList before = IniSection(text, "Mail");
    QStringList after = IniSection(changed, "Mail");
    Check(Setting(after, SMTP_SERVER) == value.trimmed(), "a key is read as it was set");
    Check(IniSection(changed, "Proxy") == IniSection(text, "Proxy"), "another section stays as it is");

    SetSetting(before, SMTP_SERVER, {});
    SetSetting(after, SMTP_SERVER, {});
    Check(before == after, "the other keys stay as they are");
}

void CheckSettings(QStringList settings, const QString &value)
{
    const QStringList read = settings;
    const QString port = Setting(settings, SMTP_PORT);
    SetSetting(settings, SMTP_SERVER, value);
    Check(Setting(settings, SMTP_SERVER) == value, "a setting is read as it was set");
    Check(Setting(settings, SMTP_PORT) == port, "another setting stays as it is");

    const std::vector<SettingChange> changes = Changes(read, settings);
    Check(Contradicted(changes, read).isEmpty(), "the settings as they were read contradict no change");
    QStringList changed = read;
    Apply(changed, changes);
    Check(Changes(changed, settings).empty(), "the changes turn the settings as read into the new ones");
}

void CheckPassword(const QString &text)
{
    Check(text.size() >= 2 * PwDec(text).size(), "each character of a password takes two digits");
    if (const auto scrambled = UnlessRefused([&] { return PwEnc(text); }))
        Check(PwDec(*scrambled) == text, "a password is read as it was stored");
}

} // namespace

/// The input is a file, and its last line is the value to set.
void FuzzSettings(const QByteArray &input)
{
    const QStringList lines = TextLines(input);
    RequireSingleLines(lines);
    const QString value = lines.value(lines.size() - 1);
    CheckIniFile(input, value);
    CheckSettings(lines, value);
    CheckPassword(value);
}
