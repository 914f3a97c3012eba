#pragma once

#include <QEventLoop>
#include <functional>
#include <optional>

#include "update/HttpClient.h"

namespace update {

// One request run to its end while the event loop keeps turning, so that a
// modal window shown around it stays alive and can cancel it.
class ModalTransfer : public HttpReceiver {
public:
    // Takes each piece of the body; returns an empty text to go on, or the
    // reason for ending the transfer.
    using DataHandler = std::function<QString(QByteArrayView data, qint64 received, qint64 total)>;

    ModalTransfer(HttpClient& client, DataHandler onData);

    HttpResult Run(const QString& url, const HttpLimits& limits);

private:
    QString Received(QByteArrayView data, qint64 received, qint64 total) override;
    void Finished(const HttpResult& result) override;

    HttpClient& FClient;
    DataHandler FOnData;
    QEventLoop FLoop;
    std::optional<HttpResult> FResult;
};

}  // namespace update
