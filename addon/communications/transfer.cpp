#include "addon/communications/transfer.h"

#include "platform/db/errors.h"

namespace {

QString SentenceFor(CURLcode failure)
{
    switch (failure) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "L'indirizzo non è valido o non è di un tipo ammesso.";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Il server proxy non è stato trovato.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Il server non è stato trovato.";
    case CURLE_COULDNT_CONNECT:
        return "Impossibile connettersi al server.";
    case CURLE_OPERATION_TIMEDOUT:
        return "Il server non ha risposto in tempo.";
    case CURLE_LOGIN_DENIED:
        return "Il server ha rifiutato il nome utente o la password.";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "Il certificato del server non è attendibile.";
    default:
        return "La comunicazione con il server non è riuscita.";
    }
}

size_t Receive(char *bytes, size_t, size_t count, void *received) noexcept
{
    try {
        static_cast<QByteArray *>(received)->append(bytes, static_cast<qsizetype>(count));
        return count;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

} // namespace

Transfer::Transfer(const QString &url, const char *protocols, std::chrono::seconds timeout)
{
    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_URL, url);
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOPROXY, "");

    // The limit is on silence, not on the whole transfer: a large file on a slow line may take its time.
    const long seconds = timeout.count();
    Set(CURLOPT_CONNECTTIMEOUT, seconds);
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    Set(CURLOPT_LOW_SPEED_TIME, seconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);

    // OpenSSL's usual way to name a private authority, which libcurl leaves to the program.
    if (const QString authorities = qEnvironmentVariable("SSL_CERT_FILE"); !authorities.isEmpty())
        Set(CURLOPT_CAINFO, authorities);
}

curl_slist *Transfer::List(const QStringList &lines)
{
    auto &list = lists.emplace_back(nullptr, curl_slist_free_all);
    for (const QString &line : lines) {
        curl_slist *head = curl_slist_append(list.get(), line.toUtf8().constData());
        if (!head)
            throw std::bad_alloc();
        if (!list)
            list.reset(head);
    }
    return list.get();
}

QByteArray Transfer::Perform()
{
    QByteArray received;
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &received);
    Check(curl_easy_perform(Handle()));
    return received;
}

long Transfer::StatusCode() const
{
    long code = 0;
    Check(curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code));
    return code;
}

void Transfer::Check(CURLcode result) const
{
    if (result == CURLE_OK)
        return;
    // What libcurl says of a wrong proxy may quote its address, password and all.
    const bool showable = *errorText != '\0' && result != CURLE_COULDNT_RESOLVE_PROXY;
    throw EZyException(SentenceFor(result), showable ? errorText : curl_easy_strerror(result));
}
