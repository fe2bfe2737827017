#include "host/database_opening.h"

#include "platform/controls/guard.h"
#include "platform/controls/messages.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString OwnDatabasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + "/scuola.fdb";
}

QString AskPassword(const ConnectionSettings &settings)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw EZyException(QString("Senza finestre la password di %1 su %2 viene da ISC_PASSWORD, che manca.")
                               .arg(settings.user, settings.database));
    const auto typed =
        InputQuery("Scuola", QString("Password di %1 su %2").arg(settings.user, settings.database), {}, true);
    if (!typed)
        throw SilentAbort();
    return *typed;
}

std::unique_ptr<TZySQLConnection> Open(const ConnectionSettings &settings, const Options &options)
{
    if (options.create)
        CreateDatabase(settings, *options.create);
    else if (options.database.isEmpty() && !QFile::exists(settings.database))
        CreateDatabase(settings, DatabaseKind::Example);

    auto connection = std::make_unique<TZySQLConnection>(settings);
    connection->Open();
    return connection;
}

/// Whoever types a password may have no terminal to read a refusal in, so she is told, and asked again.
std::unique_ptr<TZySQLConnection> OpenAskingPassword(ConnectionSettings settings, const Options &options)
{
    while (true) {
        settings.password = AskPassword(settings);
        try {
            return Open(settings, options);
        } catch (const EZyDatabaseError &) {
            ShowError(std::current_exception());
        }
    }
}

} // namespace

std::unique_ptr<TZySQLConnection> OpenDatabase(const Options &options)
{
    ConnectionSettings settings{options.database.isEmpty() ? OwnDatabasePath() : options.database};
    if (!options.user.isEmpty())
        settings.user = options.user;

    if (!settings.OnServer())
        settings.database = QFileInfo(settings.database).absoluteFilePath();
    else if (qEnvironmentVariableIsSet("ISC_PASSWORD"))
        settings.password = qEnvironmentVariable("ISC_PASSWORD");
    else
        return OpenAskingPassword(settings, options);
    return Open(settings, options);
}
