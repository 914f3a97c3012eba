#include "update/CurlHttpClient.h"

#include <QUrl>
#include <cstring>
#include <map>
#include <mutex>

#include "widgets/GroupedNumber.h"

namespace update {

namespace {

using widgets::GroupedNumber;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString Seconds(std::chrono::milliseconds time) {
    return QString::number(time.count() / 1000.0);
}

// The reason phrase RFC 9110 gives a status, for a status line that gave none.
QString StandardReasonPhrase(long status) {
    static const std::map<long, const char*> phrases{
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {305, "Use Proxy"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Content Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {417, "Expectation Failed"},
        {421, "Misdirected Request"},
        {422, "Unprocessable Content"},
        {426, "Upgrade Required"},
        {428, "Precondition Required"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {451, "Unavailable For Legal Reasons"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
        {511, "Network Authentication Required"},
    };
    const auto found = phrases.find(status);
    if (found != phrases.end()) return QString::fromLatin1(found->second);
    return CurlHttpClient::tr("HTTP status %1").arg(status);
}

}  // namespace

CurlHttpClient::CurlHttpClient(QObject* parent) : QObject(parent) {
    FCurlTimer.setSingleShot(true);
    connect(&FCurlTimer, &QTimer::timeout, this, [this] { Drive(CURL_SOCKET_TIMEOUT, 0); });
    FStallTimer.setSingleShot(true);
    connect(&FStallTimer, &QTimer::timeout, this, [this] {
        End({kTransferFailedStatus,
             tr("nothing received for %1 seconds").arg(Seconds(FLimits.stall)), true});
    });
}

CurlHttpClient::~CurlHttpClient() {
    ReleaseTransfer();
    if (FMulti != nullptr) curl_multi_cleanup(FMulti);
}

// libcurl and its TLS library are set up by the first request: most runs never
// make one, and the set-up costs start-up time and memory.
CURLM* CurlHttpClient::Multi() {
    if (FMulti == nullptr) {
        InitCurlOnce();
        FMulti = curl_multi_init();
        curl_multi_setopt(FMulti, CURLMOPT_SOCKETFUNCTION, &CurlHttpClient::OnSocket);
        curl_multi_setopt(FMulti, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(FMulti, CURLMOPT_TIMERFUNCTION, &CurlHttpClient::OnTimer);
        curl_multi_setopt(FMulti, CURLMOPT_TIMERDATA, this);
    }
    return FMulti;
}

void CurlHttpClient::Get(const QString& url, const HttpLimits& limits, HttpReceiver& receiver) {
    Abort();
    FReceiver = &receiver;
    FLimits = limits;
    FReasonPhrase.clear();
    FStopReason.clear();
    FErrorText[0] = '\0';
    FReceived = 0;

    CURLM* multi = Multi();
    FEasy = curl_easy_init();
    // curl adds "Accept: */*" on its own; the request carries the Host header only.
    FHeaders = curl_slist_append(nullptr, "Accept:");
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(FEasy, CURLOPT_URL, address.constData());
    curl_easy_setopt(FEasy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(FEasy, CURLOPT_HTTPHEADER, FHeaders);
    curl_easy_setopt(FEasy, CURLOPT_PROXY, "");
    curl_easy_setopt(FEasy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(FEasy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(FEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(FEasy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(FEasy, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    curl_easy_setopt(FEasy, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connect.count()));
    curl_easy_setopt(FEasy, CURLOPT_TIMEOUT_MS, long(limits.total.count()));
    if (limits.maxBodyBytes > 0) {
        curl_easy_setopt(FEasy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
    }
    curl_easy_setopt(FEasy, CURLOPT_ERRORBUFFER, FErrorText);
    curl_easy_setopt(FEasy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::OnBody);
    curl_easy_setopt(FEasy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(FEasy, CURLOPT_HEADERFUNCTION, &CurlHttpClient::OnHeader);
    curl_easy_setopt(FEasy, CURLOPT_HEADERDATA, this);
    curl_multi_add_handle(multi, FEasy);
    if (limits.stall.count() > 0) FStallTimer.start(limits.stall);
}

void CurlHttpClient::Abort() {
    if (FEasy != nullptr) End(AbortedResult());
}

int CurlHttpClient::OnSocket(CURL*, curl_socket_t socket, int what, void* client, void*) {
    static_cast<CurlHttpClient*>(client)->WatchSocket(socket, what);
    return 0;
}

int CurlHttpClient::OnTimer(CURLM*, long timeoutMs, void* client) {
    auto* self = static_cast<CurlHttpClient*>(client);
    if (timeoutMs < 0) {
        self->FCurlTimer.stop();
    } else {
        // curl must not be driven from within its own callback: even a zero
        // time-out waits for the event loop.
        self->FCurlTimer.start(int(timeoutMs));
    }
    return 0;
}

size_t CurlHttpClient::OnBody(char* data, size_t size, size_t count, void* client) {
    return static_cast<CurlHttpClient*>(client)->Body(
        QByteArrayView(data, qsizetype(size * count)));
}

size_t CurlHttpClient::OnHeader(char* data, size_t size, size_t count, void* client) {
    auto* self = static_cast<CurlHttpClient*>(client);
    const QByteArrayView line(data, qsizetype(size * count));
    // Every status line (one per redirect) renews the reason phrase: "HTTP/1.1 404 Not Found".
    if (line.startsWith("HTTP/")) {
        const QByteArray text = line.toByteArray().trimmed();
        const QList<QByteArray> words = text.split(' ');
        const qsizetype phraseAt = words.size() > 2 ? words[0].size() + words[1].size() + 2 : -1;
        self->FReasonPhrase = phraseAt > 0 ? QString::fromLatin1(text.mid(phraseAt)) : QString();
    }
    return size * count;
}

void CurlHttpClient::WatchSocket(curl_socket_t socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        const auto found = FSockets.find(socket);
        if (found == FSockets.end()) return;
        // The notifier may be the one whose signal is being delivered right now.
        for (QSocketNotifier* notifier : {found->second.read, found->second.write}) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        FSockets.erase(found);
        return;
    }
    SocketWatch& watch = FSockets[socket];
    if (watch.read == nullptr) {
        watch.read = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        watch.write = new QSocketNotifier(socket, QSocketNotifier::Write, this);
        connect(watch.read, &QSocketNotifier::activated, this,
                [this, socket] { Drive(socket, CURL_CSELECT_IN); });
        connect(watch.write, &QSocketNotifier::activated, this,
                [this, socket] { Drive(socket, CURL_CSELECT_OUT); });
    }
    watch.read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch.write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlHttpClient::Drive(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(FMulti, socket, events, &running);
    CollectFinished();
}

void CurlHttpClient::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(FMulti, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == FEasy) {
            End(ResultOf(message->data.result));
            return;
        }
    }
}

size_t CurlHttpClient::Body(QByteArrayView data) {
    long status = 0;
    curl_easy_getinfo(FEasy, CURLINFO_RESPONSE_CODE, &status);
    // The body of a failure answer is the server's error page, not what was asked for.
    if (status > 200) return size_t(data.size());

    FReceived += data.size();
    if (FLimits.maxBodyBytes > 0 && FReceived > FLimits.maxBodyBytes) {
        FStopReason = TooLarge();
        return 0;
    }
    if (FLimits.stall.count() > 0) FStallTimer.start(FLimits.stall);
    curl_off_t total = -1;
    curl_easy_getinfo(FEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    FStopReason = FReceiver->Received(data, FReceived, qint64(total));
    return FStopReason.isEmpty() ? size_t(data.size()) : 0;
}

HttpResult CurlHttpClient::ResultOf(CURLcode code) {
    if (code != CURLE_OK) return {kTransferFailedStatus, TransportFailure(code), true};
    long status = 0;
    curl_easy_getinfo(FEasy, CURLINFO_RESPONSE_CODE, &status);
    if (status <= 200) return {int(status), QString(), false};
    return {int(status), FReasonPhrase.isEmpty() ? StandardReasonPhrase(status) : FReasonPhrase,
            false};
}

QString CurlHttpClient::TransportFailure(CURLcode code) const {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return tr("can't resolve hostname to IP address");
        case CURLE_COULDNT_CONNECT: {
            long error = 0;
            curl_easy_getinfo(FEasy, CURLINFO_OS_ERRNO, &error);
            return tr("can't connect: %1 (Error #%2)")
                .arg(QString::fromLocal8Bit(std::strerror(int(error))))
                .arg(error);
        }
        case CURLE_OPERATION_TIMEDOUT: {
            curl_off_t connectTime = 0;
            curl_easy_getinfo(FEasy, CURLINFO_CONNECT_TIME_T, &connectTime);
            if (connectTime == 0) {
                return tr("no connection within %1 seconds").arg(Seconds(FLimits.connect));
            }
            return tr("no complete answer within %1 seconds").arg(Seconds(FLimits.total));
        }
        case CURLE_FILESIZE_EXCEEDED:
            return TooLarge();
        case CURLE_TOO_MANY_REDIRECTS:
            return tr("more than %1 redirects").arg(FLimits.maxRedirects);
        case CURLE_UNSUPPORTED_PROTOCOL:
            // libcurl reports an answer that is no HTTP (taken for HTTP/0.9) the same way.
            if (!IsHttpAddress(EffectiveUrl()))
                return tr("only http and https addresses can be fetched");
            break;
        case CURLE_WRITE_ERROR:
            if (!FStopReason.isEmpty()) return FStopReason;
            break;
        default:
            break;
    }
    return QString::fromUtf8(FErrorText[0] != '\0' ? FErrorText : curl_easy_strerror(code));
}

QString CurlHttpClient::EffectiveUrl() const {
    char* address = nullptr;
    curl_easy_getinfo(FEasy, CURLINFO_EFFECTIVE_URL, &address);
    return QString::fromUtf8(address);
}

QString CurlHttpClient::TooLarge() const {
    return tr("the answer is larger than %1 bytes").arg(GroupedNumber(FLimits.maxBodyBytes));
}

void CurlHttpClient::End(const HttpResult& result) {
    ReleaseTransfer();
    HttpReceiver* receiver = FReceiver;
    FReceiver = nullptr;
    // Last: the receiver may start the next request from here.
    if (receiver != nullptr) receiver->Finished(result);
}

void CurlHttpClient::ReleaseTransfer() {
    FStallTimer.stop();
    if (FEasy == nullptr) return;
    curl_multi_remove_handle(FMulti, FEasy);
    curl_easy_cleanup(FEasy);
    curl_slist_free_all(FHeaders);
    FEasy = nullptr;
    FHeaders = nullptr;
}

}  // namespace update

update::HttpClient* tarnquist_create_http_client() {
    return new update::CurlHttpClient;
}
