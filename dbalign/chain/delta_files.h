#pragma once

#include <QStringList>

#include <functional>

// A delta file is named DSQL_JX_MMmmrr-MMmmrr.XML, or .ZIP: the database's code, then the versions it leads from and
// to. Case does not count. Folders end with their separator, and what fails raises.

/// The code of the school's own database, the only one that records its version and status.
inline const QString mainDatabaseCode = "JX";
inline const QString scriptExtension = ".XML";
inline const QString archiveExtension = ".ZIP";

enum TFrmVer { VER_START, VER_END };

/// The six characters before or after the name's first hyphen; empty when it has none.
QString ExtractVerFromFile(const QString &path, TFrmVer end);

/// Whether the file's name has the shape of a delta file's.
bool VerifyNomenclatura(const QString &path);

/// Adds the paths of the folder's entries that match the mask, keeps the list sorted, and makes them writable.
void loadSQLDeltaFileOnStringListByMask(const QString &folder, const QString &mask, QStringList &files);

/// Keeps the files that are in the form their version is delivered in: scripts up to major version 3, then archives.
void deleteSQLDeltaFileNoZip(QStringList &files);

/// Told after each file of a list how many are done, and how many there are.
using FileStep = std::function<void(int done, int total)>;

void deleteAllDeltaSQLZipFileOnTmpDir(const QStringList &files, const FileStep &onStep = {});
/// Never overwrites a file.
void copySQLDeltaFileOnTmpDir(const QString &destination, const QStringList &files, const FileStep &onStep = {});
/// Extracts those of the files that are archives.
void unZipAllDeltaSQLZipFile(const QString &password, const QString &destination, const QStringList &files,
                             const FileStep &onStep = {});
