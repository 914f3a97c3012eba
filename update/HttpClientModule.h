#pragma once

#include <QLibrary>
#include <QTimer>
#include <memory>

#include "update/HttpClient.h"

namespace update {

// The name of the function the HTTP client module exports; it returns a new
// client that the caller owns.
inline constexpr char kHttpClientFactory[] = "tarnquist_create_http_client";
using HttpClientFactory = HttpClient* (*)();

// The HTTP client as seen by the program: it loads the libcurl client from a
// module beside the program at the first request and forwards to it. Linking
// libcurl into the program would load its whole library tree (two TLS
// libraries, Kerberos, LDAP, SSH ...) at every start, while most runs never
// make a request.
class HttpClientModule : public HttpClient {
public:
    // `path` names the module without its platform prefix and suffix.
    explicit HttpClientModule(const QString& path = DefaultPath());
    ~HttpClientModule() override;

    // A module that cannot be loaded fails the request with the reason, as a
    // network failure does.
    void Get(const QString& url, const HttpLimits& limits, HttpReceiver& receiver) override;
    void Abort() override;

    // The module in the program's own folder.
    static QString DefaultPath();

private:
    // The loaded client, or null with the reason in FLoadError.
    HttpClient* Client();
    void ReportLoadFailure();

    QLibrary FLibrary;
    // Declared after the library: the client's code lives in it.
    std::unique_ptr<HttpClient> FClient;
    QString FLoadError;
    HttpReceiver* FFailedReceiver = nullptr;
    QTimer FFailureTimer;
};

}  // namespace update
