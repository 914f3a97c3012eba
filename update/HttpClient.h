#pragma once

// The HTTP client the update component talks through: one GET at a time,
// asynchronous on the user-interface thread's event loop. Tests and other
// transports can stand in for the libcurl one behind this interface.

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <chrono>

namespace update {

struct HttpLimits {
    // Time to make the connection.
    std::chrono::milliseconds connect{20000};
    // Time for the whole answer; zero for none.
    std::chrono::milliseconds total{60000};
    // Longest silence while the answer arrives; zero for none.
    std::chrono::milliseconds stall{0};
    // Largest body accepted; zero for no limit.
    qint64 maxBodyBytes = 1024 * 1024;
    // HTTP redirects followed in one request.
    int maxRedirects = 10;
};

// The status a failed transfer reports, as the server's "not found" does.
inline constexpr int kTransferFailedStatus = 404;

struct HttpResult {
    // The final HTTP status; kTransferFailedStatus when the transfer failed.
    int status = kTransferFailedStatus;
    // Empty on success; else why the transfer failed, or the server's own
    // reason phrase for a status above 200.
    QString reason;
    bool transferFailed = true;
    // Ended by HttpClient::Abort(); the reason is then for the user alone.
    bool aborted = false;

    bool Succeeded() const { return !transferFailed && status <= 200; }
};

// What a transfer reports to while it runs.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;
    // A piece of the successful answer's body; `total` is the announced size,
    // -1 when the server announced none. Returns an empty text to go on, or the
    // reason for ending the transfer.
    virtual QString Received(QByteArrayView data, qint64 received, qint64 total) = 0;
    // The transfer is over; the client is free for the next request.
    virtual void Finished(const HttpResult& result) = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts "GET" for an http or https address, with no proxy. The receiver is
    // called from the event loop, never from within Get.
    virtual void Get(const QString& url, const HttpLimits& limits, HttpReceiver& receiver) = 0;
    // Ends the running transfer with AbortedResult().
    virtual void Abort() = 0;
};

// What a transfer ended by Abort() reports: "Connection aborted on request".
inline HttpResult AbortedResult() {
    return {kTransferFailedStatus,
            QCoreApplication::translate("HttpClient", "Connection aborted on request"), true, true};
}

}  // namespace update
