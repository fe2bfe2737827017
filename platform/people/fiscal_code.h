#pragma once

#include <QDate>
#include <QString>

/// The Italian fiscal code of a person. `cadastralCode` is the birthplace's, which for a birth abroad is the state's;
/// `sex` is M or F. Raises `EZyException`, naming the datum, when one is missing or wrong.
///
/// Two people can have the same result; the tax office then gives one of them a variant, which cannot be computed.
QString MakeCodiceFiscale(const QString &surname, const QString &name, const QString &cadastralCode, QDate birthDate,
                          QChar sex);

/// Whether a fiscal code is well formed, with a possible birthday and the right check character. Case does not count,
/// and the variants that have letters in place of digits are accepted.
bool ControlCodiceFiscale(const QString &code);
