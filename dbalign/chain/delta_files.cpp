#include "dbalign/chain/delta_files.h"

#include "dbalign/chain/archives.h"
#include "dbalign/chain/versions.h"
#include "platform/db/errors.h"

#include <QDir>

#include <filesystem>

namespace {

bool HasExtension(const QString &path, const QString &extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

void ForEachFile(const QStringList &files, const FileStep &onStep, const std::function<void(const QString &)> &handle)
{
    for (int done = 0; const QString &file : files) {
        handle(file);
        if (onStep)
            onStep(++done, static_cast<int>(files.size()));
    }
}

} // namespace

QString ExtractVerFromFile(const QString &path, TFrmVer end)
{
    const QString name = QFileInfo(path).fileName().toUpper();
    const qsizetype hyphen = name.indexOf('-');
    if (hyphen < 0)
        return {};
    return end == VER_START ? name.first(hyphen).right(6) : name.mid(hyphen + 1, 6);
}

bool VerifyNomenclatura(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName().toUpper();
    return name.size() == 21 && name.startsWith("DSQL_") && name.indexOf('-') == 14;
}

void loadSQLDeltaFileOnStringListByMask(const QString &folder, const QString &mask, QStringList &files)
{
    // QDir cannot tell an empty folder from one that it could not read.
    std::error_code error;
    const std::filesystem::directory_iterator entries(QDir(folder).filesystemAbsolutePath(), error);
    if (error) {
        throw EZyException(QString("Errore ricerca file DSQL n:%1. %2 Path: %3")
                               .arg(QString::number(error.value()), qt_error_string(error.value()), folder + mask));
    }

    for (const std::filesystem::directory_entry &entry : entries) {
        const QString name = QFileInfo(entry.path()).fileName();
        if (!QDir::match(mask, name))
            continue;
        const QString path = folder + name;
        if (const QFile::Permissions permissions = QFile::permissions(path); !permissions.testFlag(QFile::WriteOwner))
            QFile::setPermissions(path, permissions | QFile::WriteOwner);
        files << path;
    }
    files.sort(Qt::CaseInsensitive);
}

void deleteSQLDeltaFileNoZip(QStringList &files)
{
    files.removeIf([](const QString &file) {
        const int major = GetVerIFromFile(ExtractVerFromFile(file, VER_END), VER_MAJOR);
        return !HasExtension(file, major > 3 ? archiveExtension : scriptExtension);
    });
}

void deleteAllDeltaSQLZipFileOnTmpDir(const QStringList &files, const FileStep &onStep)
{
    ForEachFile(files, onStep, [](const QString &file) {
        if (!QFile::remove(file))
            throw EZyException("deleteAllDeltaSQLZipFileOnTmpDir(); Impossible pulire la directory temporanea.Temp\\");
    });
}

void copySQLDeltaFileOnTmpDir(const QString &destination, const QStringList &files, const FileStep &onStep)
{
    ForEachFile(files, onStep, [&](const QString &file) {
        if (!QFile::copy(file, destination + QFileInfo(file).fileName()))
            throw EZyException("copySQLDeltaFileOnTmpDir(); Impossible copiare il file: " + file);
    });
}

void unZipAllDeltaSQLZipFile(const QString &password, const QString &destination, const QStringList &files,
                             const FileStep &onStep)
{
    ForEachFile(files, onStep, [&](const QString &file) {
        QString reason;
        if (HasExtension(file, archiveExtension) && !unZipFile(password, file, destination, reason))
            throw EZyException("unZipAllDeltaSQLZipFile(); Impossible de-comprimere il file: " + file + ' ' + reason);
    });
}
