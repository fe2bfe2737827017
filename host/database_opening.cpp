#include "host/database_opening.h"

#include "platform/controls/guard.h"
#include "platform/controls/messages.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <iostream>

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

/// Whoever types a password may have no terminal to read a refusal in, so she is told, and asked again. The refusal
/// also goes to stderr, as every other failure to start does.
std::unique_ptr<TZySQLConnection> OpenAskingPassword(ConnectionSettings settings, const Options &options)
{
    while (true) {
        settings.password = AskPassword(settings);
        try {
            return Open(settings, options);
        } catch (const EZyDatabaseError &refusal) {
            std::cerr << "scuola: " << refusal.what() << '\n' << refusal.Detail().toStdString() << '\n';
            ShowError(std::current_exception());
        }
    }
}

/// Another program's database opens as well as ours, and would fail only at our first statement, in the server's
/// words. Every database of ours keeps the records of its version and of its state.
void RequireOurs(TZySQLConnection &connection)
{
    const QVariant records = SelectValue(connection, R"sql(
        SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('TYVER_VERSIONE', 'TYCON_CONECT')
    )sql");
    if (ToInteger(records) != 2)
        throw EZyException(QString("Il file «%1» non è un database di Scuola.").arg(connection.Settings().database));
}

} // namespace

std::unique_ptr<TZySQLConnection> OpenDatabase(const Options &options)
{
    ConnectionSettings settings{options.database.isEmpty() ? OwnDatabasePath() : options.database};
    if (!options.user.isEmpty())
        settings.user = options.user;

    const bool askPassword = settings.OnServer() && !qEnvironmentVariableIsSet("ISC_PASSWORD");
    if (!settings.OnServer())
        settings.database = QFileInfo(settings.database).absoluteFilePath();
    else if (!askPassword)
        settings.password = qEnvironmentVariable("ISC_PASSWORD");

    std::unique_ptr<TZySQLConnection> connection =
        askPassword ? OpenAskingPassword(settings, options) : Open(settings, options);
    RequireOurs(*connection);
    return connection;
}
