/*
 * Tests that HttpClientModule fetches, aborts and reports a module it can't load, with a
 * TestServer in the same thread as the other end. Get starts a request whose end must be reported
 * later, so two of the tests call Get and then run events until the receiver has a result. One
 * abort test leaves that waiting to ModalTransfer. Two tests point the client at a path in an
 * empty directory, which makes the load fail.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "TestServer.h"
#include "update/HttpClientModule.h"
#include "update/ModalTransfer.h"

using namespace update;

namespace {

// Keeps what a transfer reported and whether it ended while Get still ran.
class RecordingReceiver : public HttpReceiver {
public:
    QString Received(QByteArrayView data, qint64, qint64) override {
        body.append(data);
        return {};
    }
    // The test sets inGet around its call of Get, so copying it here tells a report made inside
    // Get from one made later by the event loop.
    void Finished(const HttpResult& finished) override {
        result = finished;
        finishedDuringGet = inGet;
    }

    bool inGet = false;
    bool finishedDuringGet = false;
    QByteArray body;
    std::optional<HttpResult> result;
};

// The events also drive the TestServer, which lives in this thread. There is no time limit: a
// client that never calls Finished hangs the test here.
void RunUntilFinished(const RecordingReceiver& receiver) {
    while (!receiver.result) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(HttpClientModuleTest, FetchesThroughTheModuleBesideTheProgram) {
    TestServer server;
    server.Serve("/Vornix/Vornix.htm", Reply::Page("hello"));
    server.Serve("/moved", Reply::Redirect("/Vornix/Vornix.htm"));
    HttpClientModule client;

    for (const char* path : {"/Vornix/Vornix.htm", "/moved"}) {
        RecordingReceiver receiver;
        receiver.inGet = true;
        client.Get(server.Url(path), {}, receiver);
        receiver.inGet = false;
        RunUntilFinished(receiver);

        EXPECT_TRUE(receiver.result->Succeeded())
            << path << ": " << receiver.result->reason.toStdString();
        EXPECT_EQ(receiver.result->status, 200) << path;
        EXPECT_EQ(receiver.body, "hello") << path;
        EXPECT_FALSE(receiver.finishedDuringGet) << path;
    }
    // One request for the page itself and two for /moved, the redirect and then its target: 1 + 2
    // = 3.
    ASSERT_EQ(server.Requests().size(), 3);
    EXPECT_TRUE(server.Requests()[0].startsWith("GET /Vornix/Vornix.htm HTTP/1.0\r\n"));
}

TEST(HttpClientModuleTest, AbortReachesTheLoadedClient) {
    TestServer server;
    Reply held = Reply::Page(QByteArray(1000, 'x'));
    held.holdAfter = 100;
    server.Serve("/file", held);
    HttpClientModule client;

    ModalTransfer transfer(client, [&client](QByteArrayView, qint64 received, qint64) {
        // The zero timer puts Abort off until the event loop runs again, so it isn't called from
        // inside the receiver's own callback.
        if (received >= 100) QTimer::singleShot(0, [&client] { client.Abort(); });
        return QString();
    });
    const HttpResult result = transfer.Run(server.Url("/file"), {});
    EXPECT_TRUE(result.transferFailed);
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.reason, "Connection aborted on request");
}

TEST(HttpClientModuleTest, MissingModuleFailsTheRequestWithTheReason) {
    TestServer server;
    server.Serve("/page", Reply::Page("hello"));
    QTemporaryDir empty;
    HttpClientModule client(empty.filePath(QStringLiteral("tarnquist_http")));

    // Twice: a failed load leaves the client usable for the next request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RecordingReceiver receiver;
        receiver.inGet = true;
        client.Get(server.Url("/page"), {}, receiver);
        receiver.inGet = false;
        RunUntilFinished(receiver);

        EXPECT_FALSE(receiver.finishedDuringGet);
        EXPECT_TRUE(receiver.result->transferFailed);
        EXPECT_FALSE(receiver.result->Succeeded());
        EXPECT_EQ(receiver.result->status, kTransferFailedStatus);
        EXPECT_TRUE(receiver.result->reason.startsWith("can't load the HTTP client module: "))
            << receiver.result->reason.toStdString();
        EXPECT_TRUE(receiver.result->reason.contains("tarnquist_http"))
            << receiver.result->reason.toStdString();
    }
    // The load fails before any connection, so the page served above is never asked for.
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(HttpClientModuleTest, AbortBeforeAMissingModuleIsReportedEndsWithTheAbort) {
    QTemporaryDir empty;
    HttpClientModule client(empty.filePath(QStringLiteral("tarnquist_http")));
    RecordingReceiver receiver;
    // No events run between these two calls, so the load failure is still waiting when Abort
    // comes, and Abort itself must deliver the result.
    client.Get(QStringLiteral("http://127.0.0.1:1/"), {}, receiver);
    client.Abort();

    ASSERT_TRUE(receiver.result);
    EXPECT_TRUE(receiver.result->aborted);
    EXPECT_EQ(receiver.result->reason, "Connection aborted on request");
    // The pending failure is not reported a second time.
    receiver.result.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(receiver.result);
}

}  // namespace
