#pragma once

#include "platform/db/connection.h"
#include "platform/db/values.h"

// What the host provides once for the whole process, before it loads the modules.

/// The connection that the modules work on. The host owns it.
extern TZySQLConnection *qqoZyGlobConn;

/// The context values: the institute and the years the clerk works in, and the host's switches.
class GlobalValues
{
public:
    /// NULL when the value is not set.
    QVariant GetValues(const QString &name) const { return values[name]; }
    void SetValues(const QString &name, const QVariant &value) { values.Add(name, value); }
    /// Raises when the value is not set or is no integer.
    int AsInteger(const QString &name) const;

private:
    TZyFieldValue values;
};

extern GlobalValues xgvmGlobalVar;

inline const QString ZYUP_DwgId = "ZYUP_DwgId";       ///< the institute
inline const QString ZYUP_AnsId = "ZYUP_AnsId";       ///< the school year
inline const QString ZYUP_AnfId = "ZYUP_AnfId";       ///< the financial year
inline const QString ZYUP_DwgAnfId = "ZYUP_DwgAnfId"; ///< the institute's link to a financial year

/// The folder `etc` beside the program's folder, with a trailing separator. It may not exist yet.
QString SettingsFolder();
/// Gives a test a settings folder of its own.
void SetSettingsFolder(const QString &folder);
