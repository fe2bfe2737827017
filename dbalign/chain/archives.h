#pragma once

#include <QString>

/// The password of the delta archives: JAL_ARCHIVE_PASSWORD in the environment, else the first line of
/// `archive_password.conf` in the settings folder, else none.
QString ArchivePassword();

/// Extracts an archive into a folder, and nowhere else. When it cannot, `message` says why.
bool unZipFile(const QString &password, const QString &archive, const QString &destination, QString &message);
