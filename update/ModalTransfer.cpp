#include "update/ModalTransfer.h"

namespace update {

ModalTransfer::ModalTransfer(HttpClient& client, DataHandler onData)
    : FClient(client), FOnData(std::move(onData)) {}

HttpResult ModalTransfer::Run(const QString& url, const HttpLimits& limits) {
    FResult.reset();
    FClient.Get(url, limits, *this);
    if (!FResult) FLoop.exec();
    // The loop can also end because the application is quitting.
    if (!FResult) FClient.Abort();
    return FResult.value_or(AbortedResult());
}

QString ModalTransfer::Received(QByteArrayView data, qint64 received, qint64 total) {
    return FOnData(data, received, total);
}

void ModalTransfer::Finished(const HttpResult& result) {
    FResult = result;
    FLoop.quit();
}

}  // namespace update
