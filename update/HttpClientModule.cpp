#include "update/HttpClientModule.h"

#include <utility>

#include "widgets/ProgramModule.h"

namespace update {

HttpClientModule::HttpClientModule(const QString& path) : FLibrary(path) {
    FFailureTimer.setSingleShot(true);
    QObject::connect(&FFailureTimer, &QTimer::timeout, &FFailureTimer,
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
    FFailedReceiver = &receiver;
    FFailureTimer.start(0);
}

void HttpClientModule::Abort() {
    if (FFailedReceiver != nullptr) {
        FFailureTimer.stop();
        HttpReceiver* receiver = std::exchange(FFailedReceiver, nullptr);
        receiver->Finished(AbortedResult());
    } else if (FClient != nullptr) {
        FClient->Abort();
    }
}

HttpClient* HttpClientModule::Client() {
    if (FClient != nullptr) return FClient.get();
    const auto create = reinterpret_cast<HttpClientFactory>(FLibrary.resolve(kHttpClientFactory));
    if (create == nullptr) {
        FLoadError = widgets::ModuleLoadError(
            FLibrary, QCoreApplication::translate("ProgramModule", "HTTP client module"));
        return nullptr;
    }
    FClient.reset(create());
    return FClient.get();
}

void HttpClientModule::ReportLoadFailure() {
    HttpReceiver* receiver = std::exchange(FFailedReceiver, nullptr);
    if (receiver != nullptr) receiver->Finished({kTransferFailedStatus, FLoadError, true});
}

}  // namespace update
