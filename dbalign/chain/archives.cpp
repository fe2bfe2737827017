#include "dbalign/chain/archives.h"

#include "platform/data/context.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <zip.h>

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive Open(const QString &path)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code), zip_discard);
    if (archive)
        return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw EZyException(reason);
}

/// Where an entry belongs. Its name is outside input, and may try to climb out of the folder or to follow a link.
QString TargetOf(const QString &storedName, const QString &destination)
{
    const QString name = QString(storedName).replace('\\', '/');
    bool inside = !name.startsWith('/') && name.mid(1, 1) != ":";
    QString target = QDir(destination).absolutePath();
    for (const QString &part : name.split('/')) {
        target += '/' + part;
        inside = inside && part != ".." && !QFileInfo(target).isSymLink();
    }
    if (!inside)
        throw EZyException(QString("La voce %1 finirebbe fuori dalla cartella di lavoro.").arg(storedName));
    return target;
}

void Extract(zip_t *archive, zip_uint64_t index, const QString &target)
{
    QDir().mkpath(QFileInfo(target).path());
    if (target.endsWith('/'))
        return;

    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        throw EZyException(zip_strerror(archive));

    // The checksum is known only at the end, and until then the file does not appear.
    QSaveFile file(target);
    if (!file.open(QFile::WriteOnly))
        throw EZyException(target + ": " + file.errorString());
    char block[16384];
    while (const zip_int64_t size = zip_fread(entry.get(), block, sizeof block)) {
        if (size < 0)
            throw EZyException(zip_file_strerror(entry.get()));
        file.write(block, size);
    }
    if (!file.commit())
        throw EZyException(target + ": " + file.errorString());
}

} // namespace

QString ArchivePassword()
{
    if (const QString password = qEnvironmentVariable("JAL_ARCHIVE_PASSWORD"); !password.isEmpty())
        return password;
    QFile file(SettingsFolder() + "archive_password.conf");
    return file.open(QFile::ReadOnly) ? QTextStream(&file).readLine() : QString();
}

bool unZipFile(const QString &password, const QString &archive, const QString &destination, QString &message)
{
    try {
        const Archive opened = Open(archive);
        if (!password.isEmpty())
            zip_set_default_password(opened.get(), password.toUtf8().constData());
        for (zip_int64_t index = 0; index < zip_get_num_entries(opened.get(), 0); ++index)
            Extract(opened.get(), index, TargetOf(zip_get_name(opened.get(), index, 0), destination));
        return true;
    } catch (const EZyException &error) {
        message = "JALuUtil.unZipFile(); " + error.Message();
        return false;
    }
}
