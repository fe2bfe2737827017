#include "host/options.h"

#include "dbalign/exports.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

[[noreturn]] void Refuse(const QString &reason)
{
    throw EZyException(reason, "Per l'elenco delle opzioni: scuola --help");
}

DatabaseKind KindNamed(const QString &name)
{
    if (name != "example" && name != "empty")
        Refuse(QString("--create vuole «example» o «empty», non «%1».").arg(name));
    return name == "example" ? DatabaseKind::Example : DatabaseKind::Empty;
}

/// As MMmmrr. Anything else is a slip of the command line, not an alignment that failed.
void RequireVersion(const QString &version)
{
    if (version.size() != 6 || !std::ranges::all_of(version, [](QChar each) { return each >= '0' && each <= '9'; }))
        Refuse(QString("--align vuole una versione di sei cifre, nel formato MMmmrr, non «%1».").arg(version));
}

} // namespace

Options ParseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions(
        {QCommandLineOption("help"), QCommandLineOption("version"), QCommandLineOption("without-backup")});
    for (const char *name : {"database", "user", "create", "align", "deltas", "logs"})
        parser.addOption({name, {}, "value"});

    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty())
        Refuse(QString("Opzione sconosciuta: %1.").arg(parser.unknownOptionNames().first()));
    if (!parsed)
        Refuse("A un'opzione manca il valore, o ne ha uno che non vuole.");
    if (!parser.positionalArguments().isEmpty())
        Refuse(QString("Argomento inatteso: %1.").arg(parser.positionalArguments().first()));

    Options options{.help = parser.isSet("help"),
                    .version = parser.isSet("version"),
                    .database = parser.value("database"),
                    .user = parser.value("user")};
    if (parser.isSet("create")) {
        options.create = KindNamed(parser.value("create"));
        if (options.database.isEmpty())
            Refuse("--create vuole anche --database.");
    }
    if (parser.isSet("align") || parser.isSet("deltas") || parser.isSet("logs")) {
        options.align = {parser.value("align"), parser.value("deltas"), parser.value("logs"),
                         parser.isSet("without-backup")};
        if (options.align->version.isEmpty() || options.align->deltas.isEmpty() || options.align->logs.isEmpty())
            Refuse("--align, --deltas e --logs vanno dati insieme.");
        RequireVersion(options.align->version);
    } else if (parser.isSet("without-backup")) {
        Refuse("--without-backup vale solo con --align.");
    }
    return options;
}

QString UsageText()
{
    return QString(R"(Uso: scuola [opzioni]

Senza opzioni apre il database personale, e la prima volta vi crea una scuola di esempio.

  --database PERCORSO               apre un altro database
  --database HOST[/PORTA]:PERCORSO  apre un database su un server
  --user NOME                       l'utente; la password viene da ISC_PASSWORD o viene chiesta
  --create example|empty            prima crea il database di --database, di esempio o vuoto; senza
                                    display lo crea soltanto, ed esce
  --align MMmmrr                    allinea il database a questa versione, senza finestre, ed esce con 0
                                    solo se la raggiunge; il log va anche sull'uscita standard
    --deltas CARTELLA               dove sono i file delta (obbligatoria con --align)
    --logs CARTELLA                 dove scrivere il log (obbligatoria con --align)
    --without-backup                allinea anche se il log di sistema non registra un backup manuale
                                    delle ultime %1 ore
  --help                            mostra questo testo
  --version                         mostra la versione
)")
        .arg(recentBackupAge.count());
}
