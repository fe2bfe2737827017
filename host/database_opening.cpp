#include "host/database_opening.h"

#include "platform/controls/messages.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString OwnDatabasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + "/scuola.fdb";
}

QString PasswordFor(const ConnectionSettings &settings)
{
    if (qEnvironmentVariableIsSet("ISC_PASSWORD"))
        return qEnvironmentVariable("ISC_PASSWORD");
    const auto typed =
        InputQuery("Scuola", QString("Password di %1 su %2").arg(settings.user, settings.database), {}, true);
    if (!typed)
        throw SilentAbort();
    return *typed;
}

} // namespace

std::unique_ptr<TZySQLConnection> OpenDatabase(const Options &options)
{
    ConnectionSettings settings{options.database.isEmpty() ? OwnDatabasePath() : options.database};
    if (!options.user.isEmpty())
        settings.user = options.user;
    if (settings.OnServer())
        settings.password = PasswordFor(settings);
    else
        settings.database = QFileInfo(settings.database).absoluteFilePath();

    if (options.create)
        CreateDatabase(settings, *options.create);
    else if (options.database.isEmpty() && !QFile::exists(settings.database))
        CreateDatabase(settings, DatabaseKind::Example);

    auto connection = std::make_unique<TZySQLConnection>(settings);
    connection->Open();
    return connection;
}
