#include "platform/db/firebird/status.h"

#include <QRegularExpression>

#include <algorithm>

namespace firebird {
namespace {

using Reason = EZyDatabaseError::Reason;

struct Translation
{
    std::vector<ISC_STATUS> codes;
    Reason reason;
    const char *sentence;
};

const Translation translations[] = {
    {{isc_foreign_key_references_present},
     Reason::InUse,
     "L'elemento è in uso in altri dati e non può essere cancellato."},
    {{isc_foreign_key}, Reason::BadValue, "I dati fanno riferimento a un elemento che non esiste o non esiste più."},
    {{isc_unique_key_violation, isc_no_dup}, Reason::Duplicate, "Esiste già un elemento con gli stessi dati."},
    {{isc_string_truncation}, Reason::TooLong, "Un valore è troppo lungo per il suo campo."},
    {{isc_numeric_out_of_range, isc_exception_integer_overflow},
     Reason::BadValue,
     "Un numero è troppo grande per il suo campo."},
    {{isc_convert_error, isc_not_valid, isc_check_constraint, isc_malformed_string},
     Reason::BadValue,
     "Un valore non è ammesso nel suo campo."},
    {{isc_deadlock, isc_update_conflict, isc_lock_conflict, isc_lock_timeout},
     Reason::Locked,
     "I dati sono bloccati da un altro utente. Riprovare tra poco."},
    {{isc_no_priv, isc_adm_task_denied}, Reason::Denied, "L'utente non ha il permesso di eseguire questa operazione."},
};

const std::initializer_list<ISC_STATUS> networkCodes = {isc_network_error,      isc_net_read_err, isc_net_write_err,
                                                        isc_lost_db_connection, isc_shutdown,     isc_att_shutdown,
                                                        isc_conn_lost,          isc_bad_db_handle};

} // namespace

EZyDatabaseError ConnectionLost(const QString &detail)
{
    return {Reason::ConnectionLost,
            "Il collegamento con il database si è interrotto. Riprovare quando il server sarà di nuovo raggiungibile.",
            detail};
}

EZyDatabaseError Status::Error() const
{
    const QStringList lines = ServerLines();
    const QString detail = lines.join('\n');
    if (unansweredFor.count() > 0) {
        const auto seconds = std::chrono::duration<double>(unansweredFor).count();
        return ConnectionLost(QString("Il server non ha risposto per %1 secondi.\n%2").arg(seconds).arg(detail));
    }
    if (HasAny(networkCodes))
        return ConnectionLost(detail);

    static const QRegularExpression nullColumn(R"re("(\w+)", value "\*\*\* null \*\*\*")re");
    if (const auto match = nullColumn.match(detail); match.hasMatch())
        return {Reason::Required, "Manca un valore obbligatorio.", detail, match.captured(1)};

    // An exception of our own schema comes as its number, its name and a text written for the clerk.
    if (vector[1] == isc_except && lines.size() > 2)
        return {Reason::Other, lines[2], detail};

    for (const Translation &translation : translations) {
        if (std::ranges::any_of(translation.codes, [this](ISC_STATUS code) { return Has(code); }))
            return {translation.reason, translation.sentence, detail};
    }
    return {Reason::Other, "Il database non ha potuto eseguire l'operazione.", detail};
}

EZyDatabaseError Status::OpeningError(const QString &database) const
{
    const QString detail = ServerLines().join('\n');
    const auto error = [&](Reason reason, const QString &sentence) {
        return EZyDatabaseError(reason, sentence.arg(database), detail);
    };
    // A server that speaks in the clear answers a refused login with the second.
    if (HasAny({isc_login, isc_login_error}))
        return error(Reason::Login, "Nome utente o password non validi per il database «%1».");
    // A server that does not take the link in time is said to reject it.
    if (HasAny(networkCodes) || Has(isc_connect_reject))
        return error(Reason::ConnectionLost, "Il server del database «%1» non è raggiungibile.");
    if (HasAny({isc_bad_db_format, isc_wrong_ods, isc_io_read_err}) || detail.contains("\"read\" operation"))
        return error(Reason::Other, "Il file «%1» non è un database di Scuola.");
    if (Has(isc_already_opened) || (Has(isc_io_error) && detail.contains("\"lock\"")))
        return error(Reason::Locked, "Il database «%1» è già aperto da un altro programma.");
    if (Has(isc_io_open_err))
        return error(Reason::Other, "Il database «%1» non esiste o non è accessibile.");
    if (HasAny({isc_io_create_err, isc_db_or_file_exists}))
        return error(Reason::Other, "Non è possibile creare «%1»: il file esiste già o la cartella non è accessibile.");
    if (Has(isc_no_priv))
        return error(Reason::Denied, "L'utente non ha il permesso di usare il database «%1».");
    return error(Reason::Other, "Non è possibile aprire il database «%1».");
}

bool Status::Has(ISC_STATUS code) const
{
    for (const ISC_STATUS *item = vector; *item != isc_arg_end; item += *item == isc_arg_cstring ? 3 : 2) {
        if (item[0] == isc_arg_gds && item[1] == code)
            return true;
    }
    return false;
}

bool Status::HasAny(std::initializer_list<ISC_STATUS> codes) const
{
    return std::ranges::any_of(codes, [this](ISC_STATUS code) { return Has(code); });
}

QStringList Status::ServerLines() const
{
    QStringList lines;
    char line[1024];
    for (const ISC_STATUS *item = vector; fb_interpret(line, sizeof line, &item) != 0;)
        lines << QString::fromUtf8(line);
    return lines;
}

} // namespace firebird
