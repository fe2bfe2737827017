#include "platform/data/context.h"

#include <QCoreApplication>
#include <QDir>

TZySQLConnection *qqoZyGlobConn = nullptr;
GlobalValues xgvmGlobalVar;

namespace {
QString chosenSettingsFolder;
}

int GlobalValues::AsInteger(const QString &name) const
{
    const QVariant value = GetValues(name);
    if (value.toString().isEmpty())
        throw EZyException("Manca un parametro di lavoro: sceglierlo in «Parametri».", name);
    return ToInteger(value);
}

QString SettingsFolder()
{
    const bool chosen = !chosenSettingsFolder.isEmpty();
    return QDir::cleanPath(chosen ? chosenSettingsFolder : QCoreApplication::applicationDirPath() + "/../etc") + '/';
}

void SetSettingsFolder(const QString &folder)
{
    chosenSettingsFolder = folder;
}
