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
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/../etc";
    return QDir::cleanPath(chosenSettingsFolder.isEmpty() ? besideProgram : chosenSettingsFolder) + '/';
}

void SetSettingsFolder(const QString &folder)
{
    chosenSettingsFolder = folder;
}
