#pragma once

#include <QStringList>

#include <curl/curl.h>

#include <chrono>
#include <memory>

/// One conversation with a server, through libcurl. It verifies certificates, gives up on a peer that falls silent,
/// and takes no proxy from the environment. Its connection closes with it.
class Transfer
{
public:
    /// `protocols` are the only ones it will speak, after a redirect too: "http,https".
    Transfer(const QString &url, const char *protocols, std::chrono::seconds timeout);
    Q_DISABLE_COPY_MOVE(Transfer)

    template <class Value>
    void Set(CURLoption option, Value value)
    {
        Check(curl_easy_setopt(Handle(), option, value));
    }
    void Set(CURLoption option, const QString &text) { Set(option, text.toUtf8().constData()); }
    /// A list that lasts as long as the transfer.
    curl_slist *List(const QStringList &lines);

    /// Answers what the server sent.
    QByteArray Perform();
    /// Of the last reply.
    long StatusCode() const;

    CURL *Handle() const { return handle.get(); }
    /// Raises a failure of libcurl as a sentence for the clerk, with the library's own words as the detail.
    void Check(CURLcode result) const;

private:
    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> lists;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};
