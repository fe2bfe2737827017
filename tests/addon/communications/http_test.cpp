#include "tests/addon/communications/peer.h"
#include "tests/addon/communications/settings_test.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QThread>

using namespace std::chrono_literals;
using testing::Not;

class Http : public SettingsTest
{
protected:
    /// What the server saw of a request that writes its answer to the stream it is given.
    static QJsonObject Seen(const std::function<void(QIODevice &)> &request)
    {
        QBuffer answer;
        answer.open(QBuffer::WriteOnly);
        request(answer);
        return QJsonDocument::fromJson(answer.data()).object();
    }

    QJsonObject Get(const QString &query = {})
    {
        return Seen([&](QIODevice &answer) { comm.http_get(server.Url(query), answer); });
    }

    static void UseProxy(const Peer &proxy, const QString &user, const QString &password)
    {
        QThread::msleep(20); // a file's time moves in steps
        TdmxComm::http_save_proxy_conf({"PROXY_SERVER=127.0.0.1", "PROXY_PORT=" + QString::number(proxy.Port()),
                                        "PROXY_USER_NAME=" + user, "PROXY_PASSWORD=" + password});
    }

    Peer server{"http"};
    TdmxComm comm;
};

TEST_F(Http, GoesThroughAProxyThatAsksForAPassword)
{
    const ScopedVariable bypass("no_proxy", "*");
    const Peer proxy{"proxy", "ufficio", "segreto"};
    UseProxy(proxy, "ufficio", "segreto");

    comm.http_get(server.Url(), folder.filePath("download"));
    const QJsonObject get = QJsonDocument::fromJson(ReadFile(folder.filePath("download"))).object();
    EXPECT_EQ(get["method"].toString(), "GET");
    EXPECT_EQ(get["Accept"].toString(), "text/html, */*");

    QBuffer source;
    source.open(QBuffer::ReadWrite);
    source.write("\x00\xFF\r\n", 4);
    const QJsonObject bytes = Seen([&](QIODevice &answer) { comm.http_post(server.Url(), source, answer); });
    EXPECT_EQ(bytes["content"].toString(), "00ff0d0a");

    const QStringList fields{"città=A&B = C+", "vuoto="};
    const QJsonObject form = Seen([&](QIODevice &answer) { comm.http_post(server.Url(), fields, answer); });
    EXPECT_EQ(form["Content-Type"].toString(), "application/x-www-form-urlencoded");
    EXPECT_EQ(form["content"].toString(), QByteArray("citt%C3%A0=A%26B%20%3D%20C%2B&vuoto=").toHex());

    for (const QJsonObject &request : {get, bytes, form})
        EXPECT_THAT(request["Via"].toString(), HasText("ufficio"));
}

TEST_F(Http, GivesTheProxyItsPasswordAsItWasTyped)
{
    UseProxy(server, "sede%41", "100%25:è@"); // the server stands in as the proxy, to show what one receives
    const QString expected = "Basic " + QByteArray("sede%41:100%25:è@").toBase64();
    EXPECT_EQ(Get()["Proxy-Authorization"].toString(), expected);
    EXPECT_EQ(Get("status=302&location=/")["Proxy-Authorization"].toString(), expected);
}

TEST_F(Http, KeepsTheProxysPasswordOutOfItsErrors)
{
    TdmxComm::http_save_proxy_conf({"PROXY_SERVER=non valido", "PROXY_USER_NAME=ufficio", "PROXY_PASSWORD=segreto"});
    EXPECT_THAT([&] { Get(); },
                testing::Throws<EZyException>(testing::Property(&EZyException::Detail, Not(HasText("segreto")))));
}

TEST_F(Http, FollowsTheProxyFileFromOneRequestToTheNext)
{
    const Peer first{"proxy", "primo", "uno"};
    const Peer second{"proxy", "secondo", "due"};
    const ScopedVariable ignored("http_proxy", first.Url());
    EXPECT_FALSE(Get().contains("Via"));

    UseProxy(first, "primo", "sbagliata");
    EXPECT_THAT([&] { Get(); }, Raises("errore HTTP 40"));
    UseProxy(first, "primo", "uno");
    EXPECT_THAT(Get()["Via"].toString(), HasText("primo"));
    EXPECT_FALSE(comm.http_need_refresh());
    UseProxy(second, "secondo", "due");
    EXPECT_THAT(Get()["Via"].toString(), HasText("secondo"));

    QFile::remove(comm.GetProxyConfFile());
    EXPECT_THAT(Get("status=302&location=/")["Via"].toString(), HasText("secondo"));
}

TEST_F(Http, RaisesOnAFailureAndLeavesTheTargetAlone)
{
    const Peer closed{"closed"};
    const Peer silent{"silent"};
    const QString target = folder.filePath("download");
    ReplaceFile(target, "yesterday's");

    const auto expectFailure = [&](const QString &url, const std::string &message) {
        EXPECT_THAT([&] { comm.http_get(url, target); }, Raises(message)) << url;
        EXPECT_EQ(ReadFile(target), "yesterday's") << url;
    };
    expectFailure(server.Url("status=404"), "HTTP 404");
    expectFailure(server.Url("length=99999"), "non è riuscita");
    expectFailure(closed.Url(), "Impossibile connettersi");
    expectFailure("file://" + target, "tipo ammesso");
    expectFailure(server.Url("status=302&location=ftp://127.0.0.1:1/"), "tipo ammesso");
    comm.Timeout = 1s;
    expectFailure(silent.Url(), "non ha risposto in tempo");
}
