#pragma once

#include <QString>

// A version is six digits, MMmmrr: major number, minor number, release.

enum TVer { VER_MAJOR, VER_MINOR, VER_RELEASE };

/// Whether the version is well formed. When it is not, `message` says why and `code` becomes -1.
bool chekFormatVerWithoutPoint(const QString &version, QString &message, int &code);

/// MM.mm.rr; empty unless the version has six characters.
QString FormatVerWithDot(const QString &version);

/// One part of a version; -1 when it is not a number.
int GetVerIFromFile(const QString &version, TVer part);

/// The version as one number, for comparing; 0 when it is not a number.
int VersionNumber(const QString &version);

/// Whether the database is behind. `message` gives the verdict, and `code` is 0 only when there is nothing to do.
bool youNeedToAlignDb(const QString &requested, const QString &found, QString &message, int &code);
