#pragma once

#include <QString>

// How the settings files hold a password: scrambled, as two hexadecimal digits for each byte.

/// Drawn once for the installation, and kept in the settings folder.
int EncSeed();

/// Raises when the password takes more than the 50 bytes that the files allow.
void RequireStorablePassword(const QString &plain);

QString PwEnc(const QString &plain);
/// Reads as far as the text is made of pairs of hexadecimal digits.
QString PwDec(const QString &hex);
