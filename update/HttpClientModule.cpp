#include "update/HttpClientModule.h"

#include <utility>

#include "widgets/ProgramModule.h"

namespace update {

HttpClientModule::HttpClientModule(const QString& path) : library_(path) {
    failureTimer_.setSingleShot(true);
    QObject::connect(&failureTimer_, &QTimer::timeout, &failureTimer_,
                     [this] { ReportLoadFailure(); });
}

HttpClientModule::~HttpClientModule() = default;

QString HttpClientModule::DefaultPath() {
    return widgets::ProgramModulePath(QStringLiteral("tarnquist_http"));
}

void HttpClientModule::Get(const QString& url, const HttpLimits& limits, HttpReceiver& receiver) {
    Abort();
    if (HttpClient* client = Client()) {
        client->Get(url, limits, receiver);
        return;
    }
    // The receiver hears of the failure from the event loop, as of any other.
    failedReceiver_ = &receiver;
    failureTimer_.start(0);
}

void HttpClientModule::Abort() {
    if (failedReceiver_ != nullptr) {
        failureTimer_.stop();
        HttpReceiver* receiver = std::exchange(failedReceiver_, nullptr);
        receiver->Finished(AbortedResult());
    } else if (client_ != nullptr) {
        client_->Abort();
    }
}

HttpClient* HttpClientModule::Client() {
    if (client_ != nullptr) return client_.get();
    const auto create = reinterpret_cast<HttpClientFactory>(library_.resolve(kHttpClientFactory));
    if (create == nullptr) {
        loadError_ = widgets::ModuleLoadError(
            library_, QCoreApplication::translate("ProgramModule", "HTTP client module"));
        return nullptr;
    }
    client_.reset(create());
    return client_.get();
}

void HttpClientModule::ReportLoadFailure() {
    HttpReceiver* receiver = std::exchange(failedReceiver_, nullptr);
    if (receiver != nullptr) receiver->Finished({kTransferFailedStatus, loadError_, true});
}

}  // namespace update
