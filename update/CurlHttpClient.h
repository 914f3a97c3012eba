#pragma once

#include <curl/curl.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <map>

#include "update/HttpClient.h"

namespace update {

// The HTTP client over libcurl's multi interface, driven by socket notifiers
// and a timer of the Qt event loop on the user-interface thread. It sends
// exactly "GET <path> HTTP/1.0" with a Host header and nothing else, follows
// redirects to http and https addresses only, and never uses a proxy.
class CurlHttpClient : public QObject, public HttpClient {
    Q_OBJECT

public:
    explicit CurlHttpClient(QObject* parent = nullptr);
    ~CurlHttpClient() override;

    void Get(const QString& url, const HttpLimits& limits, HttpReceiver& receiver) override;
    void Abort() override;

private:
    struct SocketWatch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* client, void* watch);
    static int OnTimer(CURLM* multi, long timeoutMs, void* client);
    static size_t OnBody(char* data, size_t size, size_t count, void* client);
    static size_t OnHeader(char* data, size_t size, size_t count, void* client);

    CURLM* Multi();
    void WatchSocket(curl_socket_t socket, int what);
    void Drive(curl_socket_t socket, int events);
    void CollectFinished();
    size_t Body(QByteArrayView data);
    void End(const HttpResult& result);
    void ReleaseTransfer();
    HttpResult ResultOf(CURLcode code);
    QString TransportFailure(CURLcode code) const;
    // The address of the last request made, after the redirects followed.
    QString EffectiveUrl() const;
    // Why an answer over the size limit was not taken.
    QString TooLarge() const;

    CURLM* FMulti = nullptr;
    CURL* FEasy = nullptr;
    curl_slist* FHeaders = nullptr;
    HttpReceiver* FReceiver = nullptr;
    HttpLimits FLimits;
    QTimer FCurlTimer;
    QTimer FStallTimer;
    std::map<curl_socket_t, SocketWatch> FSockets;
    char FErrorText[CURL_ERROR_SIZE] = {};
    QString FReasonPhrase;
    QString FStopReason;
    qint64 FReceived = 0;
};

}  // namespace update

// The module's one entry point (see HttpClientModule): a new client the caller owns.
extern "C" __attribute__((visibility("default"))) update::HttpClient*
tarnquist_create_http_client();
