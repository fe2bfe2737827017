#include "addon/communications/settings_text.h"

#include "platform/db/errors.h"
#include "platform/db/values.h"

namespace {

/// Empty for a line that is no setting.
QString NameOf(const QString &line)
{
    return line.contains('=') ? line.section('=', 0, 0).trimmed() : QString();
}

QString ValueOf(const QString &line)
{
    return line.mid(line.indexOf('=') + 1);
}

auto IsNamed(const QString &name)
{
    return [name](const QString &line) { return SameName(NameOf(line), name); };
}

/// The positions of a section's header and of its settings; none when the text lacks the section.
QList<qsizetype> SectionPositions(const QStringList &lines, const QString &section)
{
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const QString line = lines[position].trimmed();
        const bool inside = !positions.isEmpty();
        if (line.startsWith('[')) {
            if (inside)
                break;
            if (SameName(line.mid(1).section(']', 0, 0).trimmed(), section))
                positions << position;
        } else if (inside && !line.startsWith(';') && !NameOf(line).isEmpty()) {
            positions << position;
        }
    }
    return positions;
}

/// Each with its own ending, if it has one.
QByteArrayList RawLines(const QByteArray &text)
{
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype end = 1; end <= text.size(); ++end) {
        if (end == text.size() || text[end - 1] == '\n' || (text[end - 1] == '\r' && text[end] != '\n')) {
            lines << text.mid(start, end - start);
            start = end;
        }
    }
    return lines;
}

} // namespace

QString Setting(const QStringList &settings, const QString &name)
{
    const auto line = std::ranges::find_if(settings, IsNamed(name));
    return line == settings.end() ? QString() : ValueOf(*line);
}

bool HasSetting(const QStringList &settings, const QString &name)
{
    return std::ranges::any_of(settings, IsNamed(name));
}

void SetSetting(QStringList &settings, const QString &name, const QString &value)
{
    const qsizetype position = std::ranges::find_if(settings, IsNamed(name)) - settings.begin();
    settings.removeIf(IsNamed(name));
    if (!value.isEmpty())
        settings.insert(position, name + '=' + value);
}

std::vector<SettingChange> Changes(const QStringList &before, const QStringList &after)
{
    QStringList names;
    for (const QString &line : after + before) {
        if (const QString name = NameOf(line); !name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    std::vector<SettingChange> changes;
    for (const QString &name : names) {
        if (Setting(before, name) != Setting(after, name))
            changes.push_back({name, Setting(before, name), Setting(after, name)});
    }
    return changes;
}

void Apply(QStringList &settings, const std::vector<SettingChange> &changes)
{
    for (const SettingChange &change : changes)
        SetSetting(settings, change.name, change.after);
}

QStringList Contradicted(const std::vector<SettingChange> &changes, const QStringList &now)
{
    QStringList names;
    for (const SettingChange &change : changes) {
        if (const QString value = Setting(now, change.name); value != change.before && value != change.after)
            names << change.name;
    }
    return names;
}

void RequireSingleLines(const QStringList &settings)
{
    for (const QString &line : settings) {
        if (line.contains('\r') || line.contains('\n'))
            throw EZyException("Un'impostazione non può contenere un ritorno a capo.", NameOf(line));
    }
}

QStringList TextLines(const QByteArray &text)
{
    QStringList lines;
    for (const QByteArray &line : RawLines(text))
        lines << QString::fromUtf8(line).remove('\r').remove('\n');
    return lines;
}

QStringList IniSection(const QByteArray &text, const QString &section)
{
    const QStringList lines = TextLines(text);
    QStringList settings;
    for (const qsizetype position : SectionPositions(lines, section).mid(1))
        settings << NameOf(lines[position]) + '=' + ValueOf(lines[position]).trimmed();
    return settings;
}

QByteArray WithIniValue(const QByteArray &text, const QString &section, const QString &name, const QString &value)
{
    const QByteArray ending = text.contains("\r\n") ? "\r\n" : "\n";
    const QByteArray setting = (name + '=' + value).toUtf8() + ending;
    const QByteArray ended = text.isEmpty() || text.endsWith('\n') ? text : text + ending;

    const QStringList lines = TextLines(ended);
    const QList<qsizetype> positions = SectionPositions(lines, section);
    if (positions.isEmpty())
        return ended + '[' + section.toUtf8() + ']' + ending + setting;

    QByteArrayList rawLines = RawLines(ended);
    const auto present = std::ranges::find_if(positions, IsNamed(name), [&](qsizetype each) { return lines[each]; });
    if (present != positions.end())
        rawLines[*present] = setting;
    else
        rawLines.insert(positions.last() + 1, setting);
    return rawLines.join();
}
