#include "update/ModalTransfer.h"

namespace update {

ModalTransfer::ModalTransfer(HttpClient& client, DataHandler onData)
    : client_(client), onData_(std::move(onData)) {}

HttpResult ModalTransfer::Run(const QString& url, const HttpLimits& limits) {
    result_.reset();
    client_.Get(url, limits, *this);
    if (!result_) loop_.exec();
    // The loop can also end because the application is quitting.
    if (!result_) client_.Abort();
    return result_.value_or(AbortedResult());
}

QString ModalTransfer::Received(QByteArrayView data, qint64 received, qint64 total) {
    return onData_(data, received, total);
}

void ModalTransfer::Finished(const HttpResult& result) {
    result_ = result;
    loop_.quit();
}

}  // namespace update
