#include "host/switches.h"

#include "platform/data/context.h"

#include <QSettings>

Switches Switches::Read()
{
    const QSettings file(SettingsFolder() + "scuola.conf", QSettings::IniFormat);
    const auto read = [&](const QString &name, bool &value) {
        if (file.contains(name))
            value = SameName(file.value(name).toString(), u"SI");
    };
    Switches switches;
    read("PQRE_ONLYALPHA_NAMES", switches.onlyAlphabeticNames);
    read("PQRE_LOWCASE_NAMES", switches.lowerCaseNames);
    read("InsAutoCmpSca", switches.singleScale);
    read("ShowClsSesData", switches.showClassSessionData);
    return switches;
}
