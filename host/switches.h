#pragma once

#include <QString>

/// The host's switches, from `scuola.conf` in the settings folder. A switch is a line `name=SI` or `name=NO`.
struct Switches
{
    bool onlyAlphabeticNames = false; ///< PQRE_ONLYALPHA_NAMES
    bool lowerCaseNames = false;      ///< PQRE_LOWCASE_NAMES
    bool singleScale = false;         ///< InsAutoCmpSca
    bool showClassSessionData = true; ///< ShowClsSesData

    static Switches Read();
    bool operator==(const Switches &) const = default;
};
