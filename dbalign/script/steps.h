#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// Something that the `Sql` element of a script asks for: a text to execute, or a commit marker to handle.
struct ScriptStep
{
    enum Kind { Execute, CommitMarker };

    Kind kind;
    QString text;

    bool operator==(const ScriptStep &) const = default;
};

/// The steps of an element, in order and at least one; nothing when the splitter refuses it. Statements with no marker
/// between them are one text. `onLine` goes to `ParseSQL`.
std::optional<std::vector<ScriptStep>> StepsOf(const QString &sql, const std::function<void()> &onLine = {});
