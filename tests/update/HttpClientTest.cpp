/*
 * Tests CurlHttpClient over real local connections: the request it sends, which answers count as
 * success, and the reason given when a transfer fails. Typically a test sets a Reply for a path on
 * the TestServer and calls the fixture's Get, which blocks in a ModalTransfer until the end and
 * leaves the delivered bytes in body. Tests that must act while data arrives build a ModalTransfer
 * with their own callback. An HTTP error and a broken transfer are told apart by transferFailed.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTest>
#include <random>

#include "QtPrinters.h"
#include "TestServer.h"
#include "update/CurlHttpClient.h"
#include "update/ModalTransfer.h"

using namespace update;
using namespace std::chrono_literals;

namespace {

// Googletest builds a new fixture for each test, so replies, recorded requests and body don't
// carry over from one test to the next.
class HttpClientTest : public testing::Test {
protected:
    // Runs one GET to its end and keeps the body it delivered.
    HttpResult Get(const QString& url, const HttpLimits& limits = {}) {
        // Some tests call Get several times, and without this a later check of body would also see
        // bytes of earlier answers.
        body.clear();
        // The empty string returned here lets the transfer go on; other text ends it and becomes
        // the reason, as ReceiverCanEndTheTransfer checks.
        ModalTransfer transfer(client, [this](QByteArrayView data, qint64, qint64) {
            body.append(data);
            return QString();
        });
        return transfer.Run(url, limits);
    }

    static QByteArray Bytes(qsizetype size) { return QByteArray(size, 'x'); }

    TestServer server;
    CurlHttpClient client;
    QByteArray body;
};

TEST_F(HttpClientTest, SendsOnlyTheRequestLineAndHost) {
    server.Serve("/Vornix/Vornix.htm?a=1", Reply::Page("hello"));
    const HttpResult result = Get(server.Url("/Vornix/Vornix.htm?a=1"));

    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(body, "hello");
    ASSERT_EQ(server.Requests().size(), 1);
    // The whole request is compared, so an added header such as Accept or User-Agent fails the
    // test.
    EXPECT_EQ(server.Requests()[0], "GET /Vornix/Vornix.htm?a=1 HTTP/1.0\r\nHost: 127.0.0.1:" +
                                        QByteArray::number(server.Port()) + "\r\n\r\n");
}

TEST_F(HttpClientTest, StatusAboveTwoHundredGivesTheServersReasonAndNoBody) {
    server.Serve("/gone", Reply::Status("404 Not Found"));
    server.Serve("/oops", Reply::Status("500 Something Broke Here"));
    server.Serve("/created", Reply::Status("201 Created"));

    HttpResult result = Get(server.Url("/gone"));
    EXPECT_FALSE(result.Succeeded());
    EXPECT_FALSE(result.transferFailed);
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.reason, "Not Found");
    // Reply::Status sends a small HTML body, so an empty body here means the client held it back.
    EXPECT_TRUE(body.isEmpty());

    result = Get(server.Url("/oops"));
    EXPECT_EQ(result.status, 500);
    EXPECT_EQ(result.reason, "Something Broke Here");

    // Success isn't the whole 2xx range: 201 is refused like an error, with its own reason.
    result = Get(server.Url("/created"));
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.reason, "Created");
}

TEST_F(HttpClientTest, StatusLineWithoutReasonGetsTheStandardPhrase) {
    // The reason is missing after the code, or just a blank follows, as in "503 ". Codes with a
    // standard phrase get it; 299 and 599 have none and get the number instead. The 302 comes
    // without a Location header, so it ends as an error and isn't followed.
    const struct {
        const char* status;
        int code;
        const char* reason;
    } cases[] = {
        {"500", 500, "Internal Server Error"}, {"404", 404, "Not Found"},
        {"503 ", 503, "Service Unavailable"},  {"302", 302, "Found"},
        {"299", 299, "HTTP status 299"},       {"599", 599, "HTTP status 599"},
    };
    for (const auto& bare : cases) {
        server.Serve("/bare", Reply::Status(bare.status));
        const HttpResult result = Get(server.Url("/bare"));
        EXPECT_FALSE(result.Succeeded()) << bare.status;
        EXPECT_EQ(result.status, bare.code);
        EXPECT_EQ(result.reason, bare.reason);
    }
}

TEST_F(HttpClientTest, ClosedPortCannotConnect) {
    // Listening once makes the system pick a free port; after close nothing listens there and a
    // connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    const HttpResult result = Get(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_TRUE(result.transferFailed);
    // No server answered, yet the status is 404, so transferFailed is what tells this from a real
    // Not Found.
    EXPECT_EQ(result.status, 404);
    // 111 is ECONNREFUSED on Linux.
    EXPECT_EQ(result.reason, "can't connect: Connection refused (Error #111)");
}

TEST_F(HttpClientTest, ServerThatNeverAnswersRunsOutOfTime) {
    server.Serve("/slow", Reply::Silent());
    HttpLimits limits;
    limits.total = 200ms;

    const HttpResult result = Get(server.Url("/slow"), limits);
    EXPECT_TRUE(result.transferFailed);
    EXPECT_EQ(result.reason, "no complete answer within 0.2 seconds");
}

TEST_F(HttpClientTest, DownloadThatStallsIsEnded) {
    Reply stalled = Reply::Page(Bytes(1000));
    stalled.holdAfter = 10;
    server.Serve("/file", stalled);
    HttpLimits limits;
    // A total of 0 must not end the transfer; the 200 ms without data do, after the first 10 of
    // 1000 bytes.
    limits.total = 0ms;
    limits.stall = 200ms;

    const HttpResult result = Get(server.Url("/file"), limits);
    EXPECT_TRUE(result.transferFailed);
    EXPECT_EQ(result.reason, "nothing received for 0.2 seconds");
    EXPECT_EQ(body.size(), 10);
}

TEST_F(HttpClientTest, AnswerAboveTheSizeLimitFails) {
    // One byte over the limit: 1,048,577. Without Content-Length the client can't know the size
    // ahead and has to count what arrives.
    Reply announced = Reply::Page(Bytes(1024 * 1024 + 1));
    Reply unannounced = announced;
    unannounced.announceSize = false;
    server.Serve("/announced", announced);
    server.Serve("/unannounced", unannounced);
    server.Serve("/fits", Reply::Page(Bytes(1024 * 1024)));

    for (const char* path : {"/announced", "/unannounced"}) {
        const HttpResult result = Get(server.Url(path));
        EXPECT_TRUE(result.transferFailed) << path;
        EXPECT_EQ(result.reason, "the answer is larger than 1,048,576 bytes") << path;
    }
    // Exactly 1,048,576 bytes still pass.
    EXPECT_TRUE(Get(server.Url("/fits")).Succeeded());
    EXPECT_EQ(body.size(), 1024 * 1024);
}

TEST_F(HttpClientTest, FollowsHttpRedirects) {
    // The first Location is a path alone and the second a full address, so both forms are covered.
    server.Serve("/old", Reply::Redirect("/moved", "301 Moved Permanently"));
    server.Serve("/moved", Reply::Redirect(server.Url("/new").toUtf8()));
    server.Serve("/new", Reply::Page("here"));

    const HttpResult result = Get(server.Url("/old"));
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(body, "here");
    ASSERT_EQ(server.Requests().size(), 3);
    EXPECT_TRUE(server.Requests()[2].startsWith("GET /new HTTP/1.0\r\n"));
}

TEST_F(HttpClientTest, RedirectChainIsLimitedToTen) {
    // /r0 leads to /r1 and so on up to /r10, which leads to /r11. Starting at /r1 takes ten
    // redirects, and starting at /r0 takes eleven, one too many.
    for (int i = 0; i < 11; ++i) {
        server.Serve("/r" + QByteArray::number(i),
                     Reply::Redirect("/r" + QByteArray::number(i + 1)));
    }
    server.Serve("/r11", Reply::Page("end"));

    EXPECT_TRUE(Get(server.Url("/r1")).Succeeded());   // ten redirects
    const HttpResult result = Get(server.Url("/r0"));  // eleven
    EXPECT_TRUE(result.transferFailed);
    EXPECT_EQ(result.reason, "more than 10 redirects");
}

TEST_F(HttpClientTest, RedirectsOnlyToHttpAndHttps) {
    server.Serve("/file", Reply::Redirect("file:///etc/passwd"));
    server.Serve("/ftp", Reply::Redirect("ftp://127.0.0.1/x"));

    for (const char* path : {"/file", "/ftp"}) {
        const HttpResult result = Get(server.Url(path));
        EXPECT_TRUE(result.transferFailed) << path;
        EXPECT_EQ(result.reason, "only http and https addresses can be fetched") << path;
        EXPECT_TRUE(body.isEmpty());
    }
    // The rule holds for the first address too, not just for redirect targets.
    EXPECT_EQ(Get(QStringLiteral("file:///etc/passwd")).reason,
              "only http and https addresses can be fetched");
}

// Failures the program's own limits did not cause are told in libcurl's words.
TEST_F(HttpClientTest, AnswerThatIsNotHttpGivesTheLibrarysReason) {
    // The fixed seed gives the same noise in each run.
    std::mt19937 random(34);
    QByteArray noise(300 * 1024, Qt::Uninitialized);
    for (char& byte : noise) byte = char(random());
    // Announces 100 bytes, but the server sends 9 and closes.
    Reply cutShort = Reply::Bare("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
    const struct {
        const char* name;
        Reply reply;
        const char* reason;
    } cases[] = {
        {"random bytes", Reply::Bare(noise), "HTTP/0.9"},
        {"plain text", Reply::Bare("no status line here\r\n\r\n"), "HTTP/0.9"},
        {"cut short", cutShort, "transfer closed"},
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.name);
        server.Serve("/garbage", answer.reply);
        const HttpResult result = Get(server.Url("/garbage"));
        EXPECT_TRUE(result.transferFailed);
        EXPECT_TRUE(result.reason.contains(answer.reason)) << result.reason.toStdString();
        EXPECT_NE(result.reason, "only http and https addresses can be fetched");
    }
}

TEST_F(HttpClientTest, AbortEndsTheTransferWithItsReason) {
    Reply held = Reply::Page(Bytes(1000));
    held.holdAfter = 100;
    server.Serve("/file", held);

    ModalTransfer transfer(client, [this](QByteArrayView data, qint64, qint64) {
        body.append(data);
        // The callback returns before Abort runs. The server holds back the other 900 bytes, so
        // the transfer can't finish first.
        if (body.size() >= 100) QTimer::singleShot(0, [this] { client.Abort(); });
        return QString();
    });
    const HttpResult result = transfer.Run(server.Url("/file"), {});
    EXPECT_TRUE(result.transferFailed);
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.reason, "Connection aborted on request");
    EXPECT_EQ(body.size(), 100);
}

TEST_F(HttpClientTest, ReceiverCanEndTheTransfer) {
    server.Serve("/file", Reply::Page(Bytes(10)));
    ModalTransfer transfer(client, [](QByteArrayView, qint64 received, qint64 total) {
        EXPECT_EQ(total, 10);
        EXPECT_EQ(received, 10);
        return QStringLiteral("disk full");
    });
    const HttpResult result = transfer.Run(server.Url("/file"), {});
    EXPECT_TRUE(result.transferFailed);
    EXPECT_EQ(result.reason, "disk full");
}

}  // namespace
