#include "host/options.h"

#include <QCommandLineParser>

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
    } else if (parser.isSet("without-backup")) {
        Refuse("--without-backup vale solo con --align.");
    }
    return options;
}

QString UsageText()
{
    return R"(Uso: scuola [opzioni]

Senza opzioni apre il database personale, e la prima volta vi crea una scuola di esempio.

  --database PERCORSO               apre un altro database
  --database HOST[/PORTA]:PERCORSO  apre un database su un server
  --user NOME                       l'utente; la password viene da ISC_PASSWORD o viene chiesta
  --create example|empty            prima crea il database di --database, di esempio o vuoto
  --align MMmmrr                    allinea il database a questa versione, senza finestre, ed esce con 0
                                    solo se la raggiunge; il log va anche sull'uscita standard
    --deltas CARTELLA               dove sono i file delta (obbligatoria con --align)
    --logs CARTELLA                 dove scrivere il log (obbligatoria con --align)
    --without-backup                allinea anche se il log di sistema non registra un backup manuale
                                    delle ultime 13 ore
  --help                            mostra questo testo
  --version                         mostra la versione
)";
}
