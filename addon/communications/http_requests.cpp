// The part of TdmxComm that makes requests.

#include "addon/communications/communications.h"
#include "addon/communications/files.h"
#include "addon/communications/settings_text.h"
#include "addon/communications/transfer.h"
#include "platform/db/errors.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr long mostRedirects = 15;

/// -1 when the file is missing.
qint64 ModificationTime(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() ? file.lastModified().toMSecsSinceEpoch() : -1;
}

QByteArray PercentEncoded(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

/// The login goes in the proxy's address: given apart, libcurl would percent-decode it once more at every redirect.
void UseProxy(Transfer &transfer, const QStringList &proxy)
{
    const QString server = Setting(proxy, PROXY_SERVER).section("://", -1);
    if (server.isEmpty())
        return;
    QString login;
    if (const QString user = Setting(proxy, PROXY_USER_NAME); !user.isEmpty())
        login = PercentEncoded(user) + ':' + PercentEncoded(Setting(proxy, PROXY_PASSWORD)) + '@';
    transfer.Set(CURLOPT_PROXY, QString("http://" + login + server));
    transfer.Set(CURLOPT_PROXYPORT, long{Setting(proxy, PROXY_PORT).toUShort()});
}

QByteArray FormEncoded(const QStringList &fields)
{
    QByteArrayList pairs;
    for (const QString &field : fields)
        pairs << PercentEncoded(field.section('=', 0, 0)) + '=' + PercentEncoded(field.section('=', 1));
    return pairs.join('&');
}

QByteArray WholeContent(QIODevice &stream)
{
    if (!stream.isReadable() || !(stream.isSequential() || stream.reset()))
        throw EZyException("Impossibile leggere i dati da inviare.", stream.errorString());
    return stream.readAll();
}

void Deliver(const QByteArray &content, QIODevice &stream)
{
    if (stream.write(content) != content.size())
        throw EZyException("Impossibile scrivere i dati ricevuti.", stream.errorString());
}

} // namespace

TdmxComm::TdmxComm(QObject *owner) : QObject(owner)
{
    http_setproxy();
}

void TdmxComm::http_get(const QString &url, const QString &fileName)
{
    ReplaceFile(fileName, Request(url));
}

void TdmxComm::http_get(const QString &url, QIODevice &stream)
{
    Deliver(Request(url), stream);
}

void TdmxComm::http_post(const QString &url, QIODevice &source, QIODevice &response)
{
    Deliver(Request(url, Upload{"application/octet-stream", WholeContent(source)}), response);
}

void TdmxComm::http_post(const QString &url, const QStringList &fields, QIODevice &response)
{
    Deliver(Request(url, Upload{"application/x-www-form-urlencoded", FormEncoded(fields)}), response);
}

bool TdmxComm::http_need_refresh() const
{
    return ModificationTime(GetProxyConfFile()) != proxyFileTime;
}

void TdmxComm::http_setproxy()
{
    const qint64 time = ModificationTime(GetProxyConfFile());
    if (time == -1)
        return;
    http_read_proxy_conf(proxy);
    proxyFileTime = time;
}

QByteArray TdmxComm::Request(const QString &url, const std::optional<Upload> &upload)
{
    if (http_need_refresh())
        http_setproxy();

    Transfer http(url, "http,https", Timeout);
    UseProxy(http, proxy);
    http.Set(CURLOPT_FOLLOWLOCATION, 1L);
    http.Set(CURLOPT_MAXREDIRS, mostRedirects);
    http.Set(CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
    QStringList headers{"Accept: text/html, */*"};
    if (upload) {
        headers << "Content-Type: " + upload->contentType;
        http.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{upload->content.size()});
        http.Set(CURLOPT_POSTFIELDS, upload->content.constData());
    }
    http.Set(CURLOPT_HTTPHEADER, http.List(headers));

    QByteArray answer = http.Perform();
    if (const long status = http.StatusCode(); status / 100 != 2)
        throw EZyException(QString("Il server ha risposto con l'errore HTTP %1.").arg(status));
    return answer;
}
