#include "dbalign/chain/versions.h"

#include <algorithm>

namespace {

constexpr int versionLength = 6;

bool IsNumber(const QString &text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar each) { return each >= '0' && each <= '9'; });
}

} // namespace

bool chekFormatVerWithoutPoint(const QString &version, QString &message, int &code)
{
    message.clear();
    if (version.size() != versionLength)
        message += "La versione ha lunghezza errata.";
    if (!IsNumber(version))
        message += "La versione non è composta da caratteri numerici";
    if (message.isEmpty())
        return true;

    message += " La versione deve essere nel formato:\rMMmmrr (M=Major, m=minor, r=release)\rcon M, m, r interi!";
    code = -1;
    return false;
}

QString FormatVerWithDot(const QString &version)
{
    if (version.size() != versionLength)
        return {};
    return version.first(2) + '.' + version.sliced(2, 2) + '.' + version.last(2);
}

int GetVerIFromFile(const QString &version, TVer part)
{
    const QString digits = version.mid(qsizetype{2} * part, 2);
    return IsNumber(digits) ? digits.toInt() : -1;
}

int VersionNumber(const QString &version)
{
    return IsNumber(version) ? version.toInt() : 0;
}

bool youNeedToAlignDb(const QString &requested, const QString &found, QString &message, int &code)
{
    if (!IsNumber(requested) || !IsNumber(found)) {
        message = "Le versioni non sono composte da caratteri numerici.Trovata: " + found + " Richiesta: " + requested;
        return false;
    }

    const int behind = VersionNumber(requested) - VersionNumber(found);
    code = behind == 0 ? 0 : -1;
    if (behind > 0)
        message = "E' necessario allineare la base dati.";
    else if (behind < 0)
        message = "Versione trovata > della versione richiseta. Chiamare l'assistenza";
    else
        message =
            "Non è necessario allineare la base dati in quanto la versione di partenza coincide con quella di arrivo";
    return behind > 0;
}
