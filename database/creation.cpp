#include "database/creation.h"

#include "database/script.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/people/fiscal_code.h"
#include "platform/people/names.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void RunScripts(TZySQLConnection &connection, const QString &folder, const QStringList &names)
{
    for (const QString &name : names)
        RunScript(connection, folder + '/' + name);
}

void CreateSchema(TZySQLConnection &connection)
{
    RunScripts(connection, "schema",
               {"domains", "system", "places", "years", "schools", "institutes", "registry", "families", "contacts",
                "staff", "additional_fields", "study_plans", "classes", "scales", "sessions", "counters", "duplication",
                "privileges"});
}

void AddReferenceRows(TZySQLConnection &connection)
{
    RunScript(connection, "reference/geography/home");
    RunScriptForEachRow(connection, "reference/geography/countries");
    RunScriptForEachRow(connection, "reference/geography/provinces");
    RunScriptForEachRow(connection, "reference/geography/municipalities");
    RunScript(connection, "reference/geography/completion");
    RunScripts(connection, "reference",
               {"years", "schools", "institute", "registry", "additional_fields", "classes", "sessions"});
}

/// Gives the subjects what the registry derives from their data, by the registry's own routines.
void DeriveSubjectCodes(TZySQLConnection &connection)
{
    const auto subjectsSql = R"(
        SELECT ana.iAnaId, ana.sAnaCognome, ana.sAnaNome, ana.dAnaNascita, sex.sSexSDesc, place.sSrpcCodCata
        FROM TAna_Anagrafiche ana
        JOIN TSex_Sesso sex ON sex.iSexId = ana.iSexId
        LEFT JOIN TSrpc place ON place.iSrpcId = ana.iSrpcId)";
    TZyQuery update(connection, R"(
        UPDATE TAna_Anagrafiche
        SET sAnaCognomeNomeIdx = :indexName, iIOCtrlCode = :controlCode, sAnaCodFiscale = :fiscalCode
        WHERE iAnaId = :iAnaId)");

    for (const Record &subject : SelectRows(connection, subjectsSql)) {
        const QString surname = subject["sAnaCognome"].toString();
        const QString name = subject["sAnaNome"].toString();
        const QDate born = subject["dAnaNascita"].toDate();
        const QString place = subject["sSrpcCodCata"].toString();
        const QChar sex = subject["sSexSDesc"].toString().front();

        TPuxAnaIoccGen controlCode;
        controlCode.SetCognome(surname);
        controlCode.SetNome(name);
        controlCode.SetDataNascita(born);

        TZyFieldValue values{{"iAnaId", subject["iAnaId"]},
                             {"indexName", IndexName(surname, name)},
                             {"controlCode", controlCode.Generate()}};
        if (!place.isEmpty())
            values.Add("fiscalCode", MakeCodiceFiscale(surname, name, place, born, sex));
        update.ExecSQL(values);
    }
}

void AddExampleSchool(TZySQLConnection &connection)
{
    RunScripts(
        connection, "example",
        {"scaffolding", "institutes", "study_plans", "classes", "staff", "families", "pupils", "scales", "sessions"});
    Atomically(connection, [&] { DeriveSubjectCodes(connection); });
    // A session holds on to the routines that it has run, and the scaffolding is about to be dropped.
    connection.Close();
    RunScript(connection, "example/completion");
}

void Fill(TZySQLConnection &connection, DatabaseKind kind)
{
    const DatabaseUpkeep creation(connection);
    CreateSchema(connection);
    AddReferenceRows(connection);
    if (kind == DatabaseKind::Example)
        AddExampleSchool(connection);
    RunScript(connection, "completion");
}

void CreateOnServer(const ConnectionSettings &settings, DatabaseKind kind)
{
    TZySQLConnection connection(settings);
    connection.Create();
    try {
        Fill(connection, kind);
    } catch (...) {
        connection.Drop();
        throw;
    }
}

void CreateFile(const ConnectionSettings &settings, DatabaseKind kind)
{
    const QFileInfo target(settings.database);
    const auto refusal = [&](const QString &reason) {
        return EZyException(QString("Impossibile creare il database %1: %2.").arg(settings.database, reason));
    };
    if (target.exists())
        throw refusal("il file esiste già");

    // Beside the target, since a file moves at one stroke only within its file system.
    const QTemporaryDir workshop(target.absoluteFilePath() + ".incompleto-XXXXXX");
    if (!workshop.isValid())
        throw refusal("la cartella non esiste o non è scrivibile");

    ConnectionSettings draft = settings;
    draft.database = workshop.filePath(target.fileName());
    TZySQLConnection connection(draft);
    connection.Create();
    Fill(connection, kind);
    connection.Close();

    // Unlike the system's rename, this one fails when another process has made the target meanwhile.
    if (!QDir().rename(draft.database, target.absoluteFilePath()))
        throw refusal("il file esiste già");
}

} // namespace

void CreateDatabase(const ConnectionSettings &settings, DatabaseKind kind)
{
    if (settings.OnServer())
        CreateOnServer(settings, kind);
    else
        CreateFile(settings, kind);
}
