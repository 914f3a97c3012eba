/*
 * Exercises the fetch of the information page and the retrieval built on it, from the read-me over
 * signature and download to the installation, with a loopback server and a scripted user. A test
 * serves its replies, sets the answers and the save choice, and calls FetchInfo or ExecuteUpdate;
 * then it reads back the messages, requests, files and calls that resulted. Both calls block until
 * they are done, so anything a user does meanwhile comes from a timer started beforehand. The
 * fixture makes its own key pair and gives the public half to the info object, so signatures made
 * with that pair verify and others do not.
 */
#include "update/WebFileInfo.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "FullDisk.h"
#include "QtPrinters.h"
#include "ScriptedPrompter.h"
#include "TestServer.h"
#include "WindowWatcher.h"
#include "update/ShownText.h"
#include "update/WaitWindow.h"
#include "update/WebDlProgress.h"

using namespace std::chrono_literals;

namespace {

// A new random pair for each object, so two of them never stand for the same signer.
struct KeyPair {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];

    KeyPair() {
        // sodium_init() returns 1 when the library is already initialised, which is the case from
        // the second pair on; only a negative result is a failure.
        if (sodium_init() < 0) std::abort();
        crypto_sign_keypair(publicKey, secretKey);
    }
    QByteArray PublicKeyText() const {
        return QByteArray(reinterpret_cast<const char*>(publicKey), sizeof publicKey).toBase64();
    }
    // Returns the detached signature in base64, the form in which the server offers it. Its 64
    // bytes become 88 characters. The length output is left null because the length is fixed.
    QByteArray Sign(const QByteArray& data) const {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr,
                             reinterpret_cast<const unsigned char*>(data.data()),
                             static_cast<unsigned long long>(data.size()), secretKey);
        return QByteArray(reinterpret_cast<const char*>(signature), sizeof signature).toBase64();
    }
};

// The list of top-level widgets includes hidden windows, so a window that exists but is not shown
// is passed over. Null means that none is up yet, and the callers then wait for the next tick.
TWebDlProgress* VisibleProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<TWebDlProgress*>(window);
            progress && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

TWaitWindow* VisibleWaitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* wait = qobject_cast<TWaitWindow*>(window); wait && wait->isVisible()) return wait;
    }
    return nullptr;
}

// Runs `act` on the first wait window that shows, from the event loop.
void WhenWaitWindowShows(QTimer& watch, const std::function<void(TWaitWindow&)>& act) {
    // The lambda refers to the caller's timer, which therefore has to live until the window has
    // been handled; `act` is copied.
    QObject::connect(&watch, &QTimer::timeout, [&watch, act] {
        TWaitWindow* wait = VisibleWaitWindow();
        if (wait == nullptr) return;
        // Stopped before `act`, which may close the window and let further events run; a later
        // wait window is thus left alone.
        watch.stop();
        act(*wait);
    });
    watch.start(5);
}

void ClickCancel(TWaitWindow& wait) {
    // Takes the first push button found, which relies on Cancel being the only one in the window.
    wait.findChild<QPushButton*>()->click();
}

void PressEscape(TWaitWindow& wait) {
    QTest::keyClick(&wait, Qt::Key_Escape);
}

// Finds the label by its content. Until a count is shown the result is an empty string, which
// matches none of the beginnings the callers look for.
QString BytesText(const TWebDlProgress& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().contains("bytes received")) return label->text();
    }
    return {};
}

class WebFileInfoTest : public testing::Test {
protected:
    WebFileInfoTest() {
        auto owned = std::make_unique<ScriptedPrompter>();
        // The info object owns the prompter after the move; this pointer is kept to script the
        // answers and to read what was shown.
        prompter = owned.get();
        info.setPrompter(std::move(owned));
        info.setHomeURL(server.Url("/Vornix/Vornix.htm"));
        info.setUpdatePublicKey(keys.PublicKeyText());
        // Counts the call instead of ending the test program.
        info.setTerminate([this] { ++terminated; });
        // Records the address instead of opening it on the desktop, and reports success.
        info.setOpenDocument([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }

    void ServeHome(const QList<QPair<QByteArray, QByteArray>>& fields) {
        server.Serve("/Vornix/Vornix.htm", Reply::InfoPage(fields));
    }

    // A newer version whose download is `file`, signed with `signature` (none when empty).
    void ServeUpdate(const QByteArray& file, const QByteArray& signature,
                     const QByteArray& name = "tarnquist-1.6.15.sh") {
        // The run parameters are one string here; the started program has to receive them as two
        // arguments.
        ServeHome({{"version", "1.6.15"},
                   {"date", "March 3, 2001"},
                   {"url", server.Url("/dl/" + name).toUtf8()},
                   {"runparams", "--from 1.6.14"}});
        server.Serve("/dl/" + name, Reply::Page(file));
        // Without a signature the ".sig" address is not served and answers 404. The added line end
        // shows that a signature file may end in one.
        if (!signature.isEmpty())
            server.Serve("/dl/" + name + ".sig", Reply::Page(signature + "\n"));
    }

    QString SavePath(const QString& name) const { return folder.filePath(name); }

    // The -1 values mean that the window was never seen. Zero would not do, since a maximum of 0
    // is what a busy bar has.
    struct ProgressSeen {
        QString title;
        QString text;
        int value = -1;
        int maximum = -1;
    };

    // Retrieves the signed `file` into "update.EXE", the server holding back its
    // second half until the progress window has shown the first; returns what
    // the window showed then.
    ProgressSeen RetrieveHeldHalfway(const QByteArray& file, bool announceSize) {
        // Serves the page, the signature and the whole file; the file's reply is then replaced by
        // the one that is held back, while the signature stays.
        ServeUpdate(file, keys.Sign(file));
        Reply held = Reply::Page(file);
        held.announceSize = announceSize;
        held.holdAfter = file.size() / 2;
        server.Serve("/dl/tarnquist-1.6.15.sh", held);
        // Yes to the download, No to the installation. The page names no read-me, so that question
        // does not come.
        prompter->answers = {QMessageBox::Yes, QMessageBox::No};
        ChooseSave("update", update::SaveFilter::Application);

        // The count as the window writes it: for 100,000 bytes the half is "50,000". The space
        // added below makes it match both "50,000 of 100,000 bytes received." and "50,000 bytes
        // received."
        const QString half = QLocale(QLocale::English).toString(held.holdAfter);
        ProgressSeen seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TWebDlProgress* progress = VisibleProgressWindow();
            if (progress == nullptr || !BytesText(*progress).startsWith(half + " ")) return;
            const QProgressBar& bar = *progress->findChild<QProgressBar*>();
            seen = {progress->windowTitle(), BytesText(*progress), bar.value(), bar.maximum()};
            watch.stop();
            // The rest is sent only after the window has been read, so the values seen are those
            // of exactly half the file.
            server.ReleaseHeld();
        });
        watch.start(5);
        // Blocks for the whole retrieval; the timer fills `seen` in the meantime.
        info.ExecuteUpdate();
        return seen;
    }

    // The filter decides the ending of the saved file: "update" becomes "update.EXE" with
    // Application and "update.ZIP" with Zipped, while AllFiles leaves the name as it is.
    void ChooseSave(const QString& name, update::SaveFilter filter) {
        prompter->saveChoice = UpdatePrompter::SaveChoice{SavePath(name), filter};
    }

    // Saves into `name`, where a file with the text "old" is already.
    bool ChooseSaveOverOldFile(const QString& name) {
        // False when the old file could not be written, so callers assert on the result. The file
        // is closed on return, which puts its text on the disk before the retrieval starts.
        ChooseSave(name, update::SaveFilter::Application);
        QFile existing(SavePath(name));
        return existing.open(QIODevice::WriteOnly) && existing.write("old") == 3;
    }

    QStringList FilesInFolder() const {
        // Hidden files are listed too, so that a leftover temporary file with a leading dot would
        // be noticed.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        // A missing file reads as empty, which lets a test poll for a file that does not exist
        // yet.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A script that writes its arguments into `marker`.
    QByteArray MarkerScript() const {
        // printf repeats its format for each argument, so "--from" and "1.6.14" give
        // "--from|1.6.14|", while a single argument would give "--from 1.6.14|".
        return "#!/bin/sh\nprintf '%s|' \"$@\" > '" + SavePath("marker").toUtf8() + "'\n";
    }

    TestServer server;
    KeyPair keys;
    TWebFileInfo info;
    ScriptedPrompter* prompter = nullptr;
    QTemporaryDir folder;
    int terminated = 0;
    QList<QUrl> opened;
};

// ---- Fetching the information page

TEST_F(WebFileInfoTest, FetchReadsThePageAndHoldsItForTheRun) {
    ServeHome({{"version", "1.6.15"},
               {"date", "March 3, 2001"},
               {"url", "http://h/dl/tq-1.6.15.exe"},
               {"readme", "http://h/readme.txt"},
               {"runparams", "/s"}});
    WindowWatcher windows;

    EXPECT_TRUE(info.FetchInfo());
    EXPECT_TRUE(info.Active());
    EXPECT_EQ(info.LastError(), "");
    EXPECT_EQ(info.ProductVersion(), "1.6.15");
    EXPECT_EQ(info.ProductDateStr(), "March 3, 2001");
    EXPECT_EQ(info.ProductReadMe(), "http://h/readme.txt");
    EXPECT_EQ(info.DownloadURL(), "http://h/dl/tq-1.6.15.exe");
    EXPECT_EQ(info.RunParams(), "/s");
    EXPECT_EQ(info.FileName(), "tq-1.6.15.exe");
    EXPECT_EQ(windows.Shown(), QStringList{"Please Wait"});

    // Answered from the held result: the number of requests stays at 1 and no second wait window
    // appears.
    EXPECT_TRUE(info.FetchInfo());
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(windows.Shown(), QStringList{"Please Wait"});
    EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(WebFileInfoTest, StatusAboveTwoHundredShowsTheNumberAndKeepsTheReason) {
    server.Serve("/Vornix/Vornix.htm", Reply::Status("404 Not Found"));

    EXPECT_FALSE(info.FetchInfo());
    EXPECT_FALSE(info.Active());
    EXPECT_EQ(info.LastError(), "Not Found");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(prompter->messages[0].caption, "Tarnquist");
    EXPECT_EQ(prompter->messages[0].text, "404");

    // Nothing is held after a failure: the next check asks again.
    ServeHome({{"version", "1.7"}});
    EXPECT_TRUE(info.FetchInfo());
    EXPECT_EQ(info.ProductVersion(), "1.7");
    // The failed fetch and the repeated one each made a request.
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(WebFileInfoTest, UnreachableServerFailsWithTheSystemsReason) {
    // Listens just long enough to get a free port and is then closed, so that the connection is
    // refused instead of running into a time limit.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    info.setHomeURL(
        QStringLiteral("http://127.0.0.1:%1/Vornix/Vornix.htm").arg(closed.serverPort()));
    closed.close();

    EXPECT_FALSE(info.FetchInfo());
    // The number is Linux's code for a refused connection, so this expectation is tied to that
    // system and its English texts.
    EXPECT_EQ(info.LastError(), "can't connect: Connection refused (Error #111)");
    // A connection that never came about shows the same "404" box as a missing page, though no
    // status was received.
    EXPECT_EQ(prompter->Texts(), std::vector<QString>{"404"});
}

TEST_F(WebFileInfoTest, PageRedirectsAreFollowedAndReplaceTheFields) {
    // The version and the read-me of a page that redirects must not survive: the final page has no
    // read-me, so the result has none either.
    ServeHome({{"version", "9.9"},
               {"readme", "http://h/old.txt"},
               {"redirect", server.Url("/one").toUtf8()}});
    server.Serve("/one", Reply::InfoPage({{"redirect", server.Url("/two").toUtf8()}}));
    server.Serve("/two", Reply::InfoPage({{"version", "1.6.15"}, {"date", "May 5, 2001"}}));

    EXPECT_TRUE(info.FetchInfo());
    EXPECT_TRUE(info.Active());
    EXPECT_EQ(info.ProductVersion(), "1.6.15");
    EXPECT_EQ(info.ProductDateStr(), "May 5, 2001");
    EXPECT_EQ(info.ProductReadMe(), "");
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(WebFileInfoTest, PageRedirectChainEndsAfterTen) {
    // Page i points to page i + 1. The last round also makes /p11 a redirect, which the reply
    // after the loop replaces with the final page.
    for (int i = 0; i <= 11; ++i) {
        const QByteArray next = server.Url("/p" + QString::number(i + 1)).toUtf8();
        server.Serve("/p" + QByteArray::number(i), Reply::InfoPage({{"redirect", next}}));
    }
    server.Serve("/p11", Reply::InfoPage({{"version", "1.7"}}));

    info.setHomeURL(server.Url("/p1"));
    EXPECT_TRUE(info.FetchInfo());  // ten redirects
    EXPECT_EQ(info.ProductVersion(), "1.7");

    // A new object, because `info` already holds a result and would not ask the server again.
    TWebFileInfo again;
    again.setPrompter(std::make_unique<ScriptedPrompter>());
    again.setHomeURL(server.Url("/p0"));
    const qsizetype before = server.Requests().size();
    EXPECT_FALSE(again.FetchInfo());  // eleven
    EXPECT_FALSE(again.Active());
    EXPECT_EQ(again.LastError(), "more than 10 redirects between information pages");
    EXPECT_EQ(again.ProductVersion(), "");
    // The first page and ten redirects make the requests /p0 to /p10. The redirect found on /p10
    // would be the eleventh, so /p11 is not asked for.
    EXPECT_EQ(server.Requests().size() - before, 11);
}

TEST_F(WebFileInfoTest, RedirectTargetThatFailsFailsTheFetch) {
    ServeHome({{"version", "1.7"}, {"redirect", server.Url("/missing").toUtf8()}});

    EXPECT_FALSE(info.FetchInfo());
    EXPECT_FALSE(info.Active());
    EXPECT_EQ(info.LastError(), "Not Found");
    // The first page's 1.7 is dropped as well; a chain that breaks leaves no partial result.
    EXPECT_EQ(info.ProductVersion(), "");
}

TEST_F(WebFileInfoTest, DateThatDoesNotReadRaisesTheConversionError) {
    ServeHome({{"version", "1.7"}, {"date", "the 5th of May"}});

    // An unreadable date is thrown and not returned as false, so callers of FetchInfo have to
    // expect both.
    EXPECT_THROW(info.FetchInfo(), update::InfoDateError);
    EXPECT_FALSE(info.Active());
    EXPECT_EQ(info.ProductVersion(), "");
}

TEST_F(WebFileInfoTest, OversizedPageFails) {
    // 100 bytes above the limit of 1,048,576.
    server.Serve("/Vornix/Vornix.htm", Reply::Page(QByteArray(1024 * 1024 + 100, ' ')));

    EXPECT_FALSE(info.FetchInfo());
    EXPECT_EQ(info.LastError(), "the answer is larger than 1,048,576 bytes");
    EXPECT_EQ(prompter->Texts(), std::vector<QString>{"404"});
}

TEST_F(WebFileInfoTest, ServerThatNeverAnswersFailsAtTheTimeLimit) {
    server.Serve("/Vornix/Vornix.htm", Reply::Silent());
    UpdateLimits limits;
    // Shortened to keep the test quick. The message gives the limit in seconds, so 200 ms appear
    // as 0.2.
    limits.page = 200ms;
    info.setLimits(limits);

    EXPECT_FALSE(info.FetchInfo());
    EXPECT_EQ(info.LastError(), "no complete answer within 0.2 seconds");
}

// One way for the user to leave the wait window; the name becomes the end of the test's name.
struct CancelWay {
    const char* name;
    void (*cancel)(TWaitWindow&);
};

class CancelledWait : public WebFileInfoTest, public testing::WithParamInterface<CancelWay> {};

TEST_P(CancelledWait, EndsAPageThatNeverAnswersAtOnce) {
    server.Serve("/Vornix/Vornix.htm", Reply::Silent());
    QTimer watch;
    // Set up before the fetch, which blocks until the window is cancelled.
    WhenWaitWindowShows(watch, GetParam().cancel);

    EXPECT_FALSE(info.FetchInfo());
    EXPECT_FALSE(info.Active());
    EXPECT_TRUE(info.Cancelled());
    EXPECT_EQ(info.LastError(), "Connection aborted on request");
    // The user asked for the end: no status box.
    EXPECT_TRUE(prompter->Texts().empty());
    EXPECT_EQ(VisibleWaitWindow(), nullptr);

    // The next check asks again.
    ServeHome({{"version", "1.7"}});
    EXPECT_TRUE(info.FetchInfo());
    EXPECT_EQ(info.ProductVersion(), "1.7");
}

// The user's end is told by what happened, not by the words that say it: under German
// the reason is German and the fetch still counts as cancelled, with no status box.
TEST_P(CancelledWait, IsTakenForOneUnderGermanToo) {
    QTranslator german;
    // The translation has to lie beside the test program; without it the test stops here.
    ASSERT_TRUE(
        german.load(QStringLiteral("tarnquist_de"), QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&german);
    server.Serve("/Vornix/Vornix.htm", Reply::Silent());
    QTimer watch;
    WhenWaitWindowShows(watch, GetParam().cancel);

    EXPECT_FALSE(info.FetchInfo());
    // Taken out before the checks, so that a failing one does not leave it installed. The reason
    // stays German because it was put into words while the fetch failed.
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(info.Cancelled());
    EXPECT_EQ(info.LastError(), "Verbindung auf Wunsch abgebrochen");
    EXPECT_TRUE(prompter->Texts().empty());
}

TEST_P(CancelledWait, EndsTheRetrievalWithoutAMessage) {
    server.Serve("/Vornix/Vornix.htm", Reply::Silent());
    QTimer watch;
    WhenWaitWindowShows(watch, GetParam().cancel);

    info.ExecuteUpdate();

    // Neither the status box nor the retrieval's own "Connection Error" follows when the user
    // ended the fetch.
    EXPECT_TRUE(prompter->Texts().empty());
    EXPECT_EQ(VisibleWaitWindow(), nullptr);
}

TEST_P(CancelledWait, SkipsAReadMeThatNeverArrivesAndGoesOn) {
    ServeHome({{"version", "1.6.15"}, {"readme", server.Url("/readme.txt").toUtf8()}});
    server.Serve("/readme.txt", Reply::Silent());
    // The page is fetched before the timer starts, so the first wait window the timer meets is the
    // one for the read-me.
    ASSERT_TRUE(info.FetchInfo());
    prompter->answers = {QMessageBox::Yes, QMessageBox::No};
    QTimer watch;
    WhenWaitWindowShows(watch, GetParam().cancel);

    info.ExecuteUpdate();

    EXPECT_TRUE(prompter->readMes.empty());
    ASSERT_EQ(prompter->messages.size(), 2u);
    // The second message is the download question: a skipped read-me does not end the retrieval.
    EXPECT_TRUE(prompter->messages[1].text.endsWith("Download the update?"));
}

// Both ways run through each of the tests above, under names that end in Button and Escape.
INSTANTIATE_TEST_SUITE_P(Ways, CancelledWait,
                         testing::Values(CancelWay{"Button", &ClickCancel},
                                         CancelWay{"Escape", &PressEscape}),
                         [](const testing::TestParamInfo<CancelWay>& info) {
                             return info.param.name;
                         });

// ---- The retrieval

TEST_F(WebFileInfoTest, NoNewerVersionStopsAtOnce) {
    // The same version as the program's own, which does not count as newer even though a download
    // is offered.
    ServeHome({{"version", "1.6.14"}, {"url", "http://h/dl/x"}});
    info.ExecuteUpdate();

    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(prompter->messages[0].caption, "No Update Found");
    EXPECT_EQ(prompter->messages[0].text, "There is no update available.");
}

TEST_F(WebFileInfoTest, FailedFetchIsAConnectionError) {
    info.ExecuteUpdate();

    // Nothing is served, so the fetch shows its status box first and the retrieval then adds its
    // own message with the reason.
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text, "404");
    EXPECT_EQ(prompter->messages[1].icon, QMessageBox::Warning);
    EXPECT_EQ(prompter->messages[1].caption, "Connection Error");
    EXPECT_EQ(prompter->messages[1].text,
              "Could not retrieve version information from the Internet.\nError: \"Not Found.\"");
}

TEST_F(WebFileInfoTest, ReadMeIsOfferedAndShownAsText) {
    ServeHome({{"version", "1.6.15"}, {"readme", server.Url("/readme.txt").toUtf8()}});
    server.Serve("/readme.txt", Reply::Page("What is new:\n<b>not markup</b>\n"));
    prompter->answers = {QMessageBox::Yes, QMessageBox::No};
    WindowWatcher windows;

    info.ExecuteUpdate();

    // The text arrives exactly as sent, tags included.
    EXPECT_EQ(prompter->readMes, std::vector<QString>{"What is new:\n<b>not markup</b>\n"});
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].icon, QMessageBox::Question);
    EXPECT_EQ(prompter->messages[0].caption, "Update Available");
    EXPECT_EQ(prompter->messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(prompter->messages[0].text,
              "Current version is 1.6.14.\nVersion 1.6.15 is available.\n"
              "Would you like to view the ReadMe file?");
    EXPECT_EQ(prompter->messages[1].text,
              "Current version is 1.6.14.\nVersion 1.6.15 is available.\nDownload the update?");
    // One wait window for the information page and one for the read-me.
    EXPECT_EQ(windows.Shown(), (QStringList{"Please Wait", "Please Wait"}));
    // The download was declined, so no file name was asked for.
    EXPECT_TRUE(prompter->proposedNames.empty());
}

TEST_F(WebFileInfoTest, ReadMeThatCannotBeFetchedIsSkipped) {
    ServeHome({{"version", "1.6.15"}, {"readme", server.Url("/missing.txt").toUtf8()}});
    prompter->answers = {QMessageBox::Yes, QMessageBox::No};

    info.ExecuteUpdate();

    EXPECT_TRUE(prompter->readMes.empty());
    // Exactly the two questions: a missing read-me shows no status box, unlike a missing
    // information page.
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_TRUE(prompter->messages[1].text.endsWith("Download the update?"));
}

// A server can send a reason phrase or a version of any length; every message
// shows it cut short, so that no line runs off the screen.
TEST_F(WebFileInfoTest, LongServerTextsAreCutInEveryMessage) {
    const QByteArray longReason = "503 " + QByteArray(3000, 'R');
    const QByteArray longVersion = "2." + QByteArray(5000, '9');
    // Each case replaces the replies it needs on the shared server, and `caption` names the
    // message in which the long text must appear.
    const struct {
        const char* name;
        std::function<void()> serve;
        const char* caption;
    } cases[] = {
        {"reason of the page",
         [&] { server.Serve("/Vornix/Vornix.htm", Reply::Status(longReason)); },
         "Connection Error"},
        {"version",
         [&] {
             ServeHome({{"version", longVersion}});
         },
         "Update Available"},
        {"reason of the signature",
         [&] {
             ServeUpdate("new", "");
             server.Serve("/dl/tarnquist-1.6.15.sh.sig", Reply::Status(longReason));
         },
         "Download Error"},
        {"reason of the download",
         [&] {
             ServeUpdate("new", keys.Sign("new"));
             server.Serve("/dl/tarnquist-1.6.15.sh", Reply::Status(longReason));
         },
         "Download Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since a result held from the case before would keep the new
        // page from being fetched.
        TWebFileInfo fresh;
        auto owned = std::make_unique<ScriptedPrompter>();
        ScriptedPrompter& shown = *owned;
        fresh.setPrompter(std::move(owned));
        fresh.setHomeURL(server.Url("/Vornix/Vornix.htm"));
        fresh.setUpdatePublicKey(keys.PublicKeyText());
        c.serve();
        shown.answers = {QMessageBox::Yes};
        shown.saveChoice =
            UpdatePrompter::SaveChoice{SavePath("update"), update::SaveFilter::Application};

        fresh.ExecuteUpdate();

        ASSERT_FALSE(shown.messages.empty());
        // Other messages may come first, such as the status box or the download question, so the
        // one meant is looked up by its caption.
        const auto told = std::find_if(shown.messages.begin(), shown.messages.end(),
                                       [&](const auto& m) { return m.caption == c.caption; });
        ASSERT_NE(told, shown.messages.end());
        EXPECT_TRUE(told->text.contains(QStringLiteral("RRR…")) ||
                    told->text.contains(QStringLiteral("999…")))
            << told->text.toStdString();
        // Applied to each line separately, because it is the longest line that decides how wide a
        // message box becomes.
        for (const ScriptedPrompter::Shown& message : shown.messages)
            for (const QString& line : message.text.split('\n'))
                EXPECT_LE(line.size(), 200) << line.left(80).toStdString();
    }
}

TEST(ShownTextTest, CutsBetweenCharactersAsTheReaderSeesThem) {
    const QString accented = QStringLiteral("e\u0301");  // e and a combining acute
    const QString emoji = QStringLiteral("\U0001F600");  // two UTF-16 units
    // Lengths are in UTF-16 units and include the ellipsis, so a limit of 5 leaves 4 for the text.
    // After "abc" the fourth unit would be half of the accented letter or of the emoji, so the cut
    // moves back to "abc…". After "ab" the whole accented letter fits, which makes exactly 5.
    const struct {
        QString text;
        qsizetype length;
        QString shown;
    } cases[] = {
        {"short", 5, "short"},
        {"longer", 5, "long…"},
        {"abc" + accented + "de", 5, "abc…"},
        {"ab" + accented + "de", 5, "ab" + accented + "…"},
        {"abc" + emoji + "de", 5, "abc…"},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(update::Shortened(c.text, c.length), c.shown) << c.text.toStdString();
        EXPECT_LE(update::Shortened(c.text, c.length).size(), c.length);
    }
}

TEST_F(WebFileInfoTest, DownloadShowsItsProgressAndSavesTheFile) {
    const QByteArray file(100000, 'u');
    const ProgressSeen seen = RetrieveHeldHalfway(file, true);

    EXPECT_EQ(seen.title, "Download Progress");
    EXPECT_EQ(seen.text, "50,000 of 100,000 bytes received.");
    // The bar counts in per cent: 50,000 of 100,000 bytes.
    EXPECT_EQ(seen.value, 50);
    // The proposed name is the last part of the download address; the file itself gets the name
    // the user chose.
    EXPECT_EQ(prompter->proposedNames, std::vector<QString>{"tarnquist-1.6.15.sh"});
    EXPECT_EQ(ReadFile(SavePath("update.EXE")), file);
    // Nothing else may be left in the folder, such as a temporary file of the download.
    EXPECT_EQ(FilesInFolder(), QStringList{"update.EXE"});
    ASSERT_FALSE(prompter->messages.empty());
    const ScriptedPrompter::Shown& install = prompter->messages.back();
    EXPECT_EQ(install.icon, QMessageBox::Question);
    EXPECT_EQ(install.caption, "Install Update");
    EXPECT_EQ(install.text, "Do you want to install the update now?\nThis will close Tarnquist.");
    EXPECT_EQ(terminated, 0);
}

TEST_F(WebFileInfoTest, DownloadWithoutALengthShowsABusyBarAndTheCount) {
    const QByteArray file(100000, 'u');
    const ProgressSeen seen = RetrieveHeldHalfway(file, false);

    EXPECT_EQ(seen.text, "50,000 bytes received.");
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar, which fits a
    // download of unknown size.
    EXPECT_EQ(seen.maximum, 0);
    EXPECT_EQ(ReadFile(SavePath("update.EXE")), file);
    EXPECT_EQ(prompter->messages.back().caption, "Install Update");
}

TEST_F(WebFileInfoTest, CancelledDownloadLeavesNoFile) {
    const QByteArray file(100000, 'u');
    ServeUpdate(file, keys.Sign(file));
    Reply held = Reply::Page(file);
    // The rest is never released, so the cancel below is what ends the download.
    held.holdAfter = 30000;
    server.Serve("/dl/tarnquist-1.6.15.sh", held);
    prompter->answers = {QMessageBox::Yes};
    ChooseSave("update", update::SaveFilter::Application);

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TWebDlProgress* progress = VisibleProgressWindow();
        if (progress == nullptr || !BytesText(*progress).startsWith("30,000")) return;
        watch.stop();
        progress->findChild<QPushButton*>()->click();
    });
    watch.start(5);

    info.ExecuteUpdate();

    ASSERT_FALSE(prompter->messages.empty());
    const ScriptedPrompter::Shown& error = prompter->messages.back();
    EXPECT_EQ(error.icon, QMessageBox::Warning);
    EXPECT_EQ(error.caption, "Download Error");
    // Unlike a cancelled wait window, a cancelled download is reported, and as an error.
    EXPECT_EQ(
        error.text,
        "Error occurred while downloading update.\nError: \"Connection aborted on request.\"");
    EXPECT_TRUE(FilesInFolder().isEmpty());
    EXPECT_EQ(VisibleProgressWindow(), nullptr);
}

TEST_F(WebFileInfoTest, FailedDownloadKeepsAnExistingFile) {
    ServeHome({{"version", "1.6.15"}, {"url", server.Url("/dl/missing.sh").toUtf8()}});
    // The signature is asked for before the file. Without this reply the retrieval would end
    // there, with a different message.
    server.Serve("/dl/missing.sh.sig", Reply::Page(keys.Sign("new")));
    prompter->answers = {QMessageBox::Yes};
    ASSERT_TRUE(ChooseSaveOverOldFile("update.EXE"));

    info.ExecuteUpdate();

    EXPECT_EQ(prompter->messages.back().text,
              "Error occurred while downloading update.\nError: \"Not Found.\"");
    EXPECT_EQ(ReadFile(SavePath("update.EXE")), "old");
    EXPECT_EQ(FilesInFolder(), QStringList{"update.EXE"});
}

TEST_F(WebFileInfoTest, CancelledSaveDialogDownloadsNothing) {
    ServeUpdate("data", keys.Sign("data"));
    // No save choice is set, which stands for a dialog the user cancelled.
    prompter->answers = {QMessageBox::Yes};

    info.ExecuteUpdate();

    EXPECT_EQ(prompter->proposedNames.size(), 1u);
    // Both the signature and the file lie under /dl/, so neither may have been asked for.
    for (const QByteArray& request : server.Requests()) EXPECT_FALSE(request.contains("/dl/"));
}

TEST_F(WebFileInfoTest, SignedProgramStartsWithItsParametersAndTheProgramEnds) {
    const QByteArray script = MarkerScript();
    ServeUpdate(script, keys.Sign(script));
    prompter->answers = {QMessageBox::Yes, QMessageBox::Yes};
    ChooseSave("tarnquist-1.6.15.sh", update::SaveFilter::AllFiles);

    info.ExecuteUpdate();

    // The script runs in a process of its own and may still be at work when ExecuteUpdate returns,
    // so its output is waited for.
    EXPECT_TRUE(WaitFor([&] { return ReadFile(SavePath("marker")) == "--from|1.6.14|"; }));
    EXPECT_TRUE(QFileInfo(SavePath("tarnquist-1.6.15.sh")).isExecutable());
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(prompter->messages.back().caption, "Install Update");
}

TEST_F(WebFileInfoTest, AnswerOtherThanYesToInstallStartsNothing) {
    const QByteArray script = MarkerScript();
    ServeUpdate(script, keys.Sign(script));
    prompter->answers = {QMessageBox::Yes, QMessageBox::No};
    ChooseSave("tarnquist-1.6.15.sh", update::SaveFilter::AllFiles);

    info.ExecuteUpdate();

    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(ReadFile(SavePath("tarnquist-1.6.15.sh")), script);
    // The file becomes executable only when the user agrees to install it; a file that is merely
    // saved stays as data.
    EXPECT_FALSE(QFileInfo(SavePath("tarnquist-1.6.15.sh")).isExecutable());
}

// Begins the messages for updates refused before the download, which go on with the reason; the
// text below is for a file that was fetched and then failed its check.
const QString kUnverifiable =
    QStringLiteral("The update cannot be verified, so it was not downloaded.\n");
const QString kNotSigned = QStringLiteral(
    "The downloaded file is not signed by Pellmarrow Software; it has been deleted and was not "
    "started.");

struct BadSignature {
    const char* name;
    // Gets the served file and the fixture's keys, the ones the info object accepts, and returns
    // what is offered as the signature. An empty result serves none.
    std::function<QByteArray(const QByteArray& file, const KeyPair& maker)> sign;
    // Whether the signature reads, so that the file is downloaded before it fails.
    bool downloaded;
    QString message;
};

// Lets googletest print the case's name where it would otherwise print the raw bytes of the
// struct.
void PrintTo(const BadSignature& c, std::ostream* os) {
    *os << c.name;
}

class UnverifiedDownload : public WebFileInfoTest,
                           public testing::WithParamInterface<BadSignature> {
protected:
    int RequestsFor(const QByteArray& path) const {
        int count = 0;
        for (const QByteArray& request : server.Requests()) {
            // The space after the path ends the match, so that a request for "x.sh.sig" is not
            // counted as one for "x.sh".
            if (request.startsWith("GET " + path + " ")) ++count;
        }
        return count;
    }
};

TEST_P(UnverifiedDownload, StartsNothingAndLeavesNoFile) {
    const QByteArray script = MarkerScript();
    ServeUpdate(script, GetParam().sign(script, keys));
    // The second Yes should find no question. It is there so that a wrongly offered installation
    // would go ahead and be noticed.
    prompter->answers = {QMessageBox::Yes, QMessageBox::Yes};
    ChooseSave("tarnquist-1.6.15.sh", update::SaveFilter::AllFiles);

    info.ExecuteUpdate();

    ASSERT_FALSE(prompter->messages.empty());
    const ScriptedPrompter::Shown& error = prompter->messages.back();
    EXPECT_EQ(error.icon, QMessageBox::Warning);
    EXPECT_EQ(error.text, GetParam().message);
    for (const ScriptedPrompter::Shown& shown : prompter->messages) {
        EXPECT_NE(shown.caption, "Install Update");
    }
    EXPECT_EQ(RequestsFor("/dl/tarnquist-1.6.15.sh.sig"), 1);
    // A signature that cannot be read ends the retrieval before the file is requested; one that
    // reads but does not match is found out only with the file at hand.
    EXPECT_EQ(RequestsFor("/dl/tarnquist-1.6.15.sh"), GetParam().downloaded ? 1 : 0);
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

// The download waits in a file of its own until its signature holds, so that a
// user who chose to replace a file still has it when the update is refused.
TEST_P(UnverifiedDownload, KeepsTheFileItWouldHaveReplacedByteForByte) {
    const QByteArray script = MarkerScript();
    ServeUpdate(script, GetParam().sign(script, keys));
    prompter->answers = {QMessageBox::Yes, QMessageBox::Yes};
    ChooseSave("tarnquist-1.6.15.sh", update::SaveFilter::AllFiles);
    QByteArray old;
    // All 256 byte values, so that any conversion of the old content on the way would show.
    for (int byte = 0; byte < 256; ++byte) old += char(byte);
    QFile existing(SavePath("tarnquist-1.6.15.sh"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    // Closed before the retrieval, so that the old content is on the disk when the update might
    // replace it.
    existing.close();

    info.ExecuteUpdate();

    EXPECT_EQ(prompter->messages.back().text, GetParam().message);
    EXPECT_EQ(RequestsFor("/dl/tarnquist-1.6.15.sh"), GetParam().downloaded ? 1 : 0);
    EXPECT_EQ(ReadFile(SavePath("tarnquist-1.6.15.sh")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"tarnquist-1.6.15.sh"});
    EXPECT_EQ(terminated, 0);
}

// The first three cases fail before the download: no signature, 88 characters that are not base64,
// and 60 of the 88 characters, which decode to 45 bytes instead of 64. The last two are well
// formed, but made with another key or for a file with one more space, so the download takes place
// first.
INSTANTIATE_TEST_SUITE_P(
    Signatures, UnverifiedDownload,
    testing::Values(
        BadSignature{"Missing", [](const QByteArray&, const KeyPair&) { return QByteArray(); },
                     false,
                     kUnverifiable + "Error: \"the signature could not be retrieved: Not Found.\""},
        BadSignature{"NotBase64",
                     [](const QByteArray&, const KeyPair&) { return QByteArray(88, '!'); }, false,
                     kUnverifiable + "Error: \"the signature is not readable.\""},
        BadSignature{
            "Truncated",
            [](const QByteArray& file, const KeyPair& maker) { return maker.Sign(file).left(60); },
            false, kUnverifiable + "Error: \"the signature is not readable.\""},
        BadSignature{"OtherKey",
                     [](const QByteArray& file, const KeyPair&) { return KeyPair().Sign(file); },
                     true, kNotSigned},
        BadSignature{
            "OtherContent",
            [](const QByteArray& file, const KeyPair& maker) { return maker.Sign(file + " "); },
            true, kNotSigned}),
    [](const testing::TestParamInfo<BadSignature>& info) { return info.param.name; });

// Without its signature check an update is never fetched, however well signed.
TEST_F(UnverifiedDownload, MissingSignatureCheckFetchesNothing) {
    // This test uses the parameterised fixture just for its request count. It has no parameter, so
    // GetParam() must not be called here.
    const QByteArray script = MarkerScript();
    ServeUpdate(script, keys.Sign(script));
    // An empty folder, so the module named below cannot be found there.
    QTemporaryDir noModules;
    info.setSignatureModule(std::make_unique<update::SignatureModule>(
        noModules.filePath(QStringLiteral("tarnquist_signature"))));
    prompter->answers = {QMessageBox::Yes, QMessageBox::Yes};
    ChooseSave("tarnquist-1.6.15.sh", update::SaveFilter::AllFiles);

    info.ExecuteUpdate();

    ASSERT_FALSE(prompter->messages.empty());
    // Only the beginning is compared, because the rest is the system's own account of the failed
    // load.
    EXPECT_TRUE(prompter->messages.back().text.startsWith(
        kUnverifiable + "Error: \"can't load the signature check: "))
        << prompter->messages.back().text.toStdString();
    EXPECT_EQ(RequestsFor("/dl/tarnquist-1.6.15.sh"), 0);
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

TEST_F(WebFileInfoTest, UnverifiableUpdateLeavesAnExistingFileAsItWas) {
    // With an empty signature none is served, so the update is refused before its file is
    // requested.
    ServeUpdate("new", QByteArray());
    prompter->answers = {QMessageBox::Yes};
    ASSERT_TRUE(ChooseSaveOverOldFile("update.EXE"));

    info.ExecuteUpdate();

    EXPECT_TRUE(prompter->messages.back().text.startsWith(kUnverifiable));
    EXPECT_EQ(ReadFile(SavePath("update.EXE")), "old");
}

// A download onto a full disk keeps the file that was there and says why.
class FullDiskDownload : public WebFileInfoTest, public testing::WithParamInterface<DiskFull> {};

TEST_P(FullDiskDownload, KeepsAnExistingFileAndSaysWhy) {
    // Where the system cannot provide this kind of full disk, the test is skipped with the reason
    // and does not fail.
    if (const QString why = FullDisk::Unavailable(GetParam()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FullDisk disk(GetParam(), SavePath("disk"));
    ASSERT_TRUE(disk.Ready());
    const QString path = disk.Folder() + "/update.EXE";
    const QByteArray update(100000, 'n');
    ServeUpdate(update, keys.Sign(update));
    prompter->answers = {QMessageBox::Yes};
    // Set directly because ChooseSave() builds paths in the fixture's folder, while this file lies
    // on the small disk.
    prompter->saveChoice = UpdatePrompter::SaveChoice{path, update::SaveFilter::Application};
    QFile old(path);
    // The flush belongs to the condition: the old text must really be on the disk before the disk
    // is filled.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3 && old.flush());
    old.close();

    disk.Fill();
    info.ExecuteUpdate();
    // The shortage lasts just for the retrieval, so that it does not disturb the checks below.
    disk.Empty();

    EXPECT_EQ(prompter->messages.back().text,
              QStringLiteral("Error occurred while downloading update.\nError: \"can't write the "
                             "file: %1.\"")
                  .arg(Reason(GetParam())));
    EXPECT_EQ(ReadFile(path), "old");
    // What had been written of the new file is gone too, leaving the old file alone on the disk.
    EXPECT_EQ(disk.Files(), QStringList{"update.EXE"});
}

INSTANTIATE_TEST_SUITE_P(Ways, FullDiskDownload,
                         testing::Values(DiskFull::SizeLimit, DiskFull::FullFileSystem),
                         [](const auto& info) { return Name(info.param); });

TEST_F(WebFileInfoTest, SignedArchiveOpensWithTheDesktopAndTheProgramEnds) {
    // It need not be a working archive, since opening it is recorded and not carried out.
    const QByteArray archive = QByteArray("PK\x03\x04", 4) + QByteArray(200, 'z');
    ServeUpdate(archive, keys.Sign(archive), "tarnquist-1.6.15.zip");
    prompter->answers = {QMessageBox::Yes, QMessageBox::Yes};
    ChooseSave("update", update::SaveFilter::Zipped);

    info.ExecuteUpdate();

    // An archive is handed to the desktop as a local file address and is not started as a program;
    // the program still ends afterwards.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(SavePath("update.ZIP"))});
    EXPECT_EQ(ReadFile(SavePath("update.ZIP")), archive);
    EXPECT_EQ(terminated, 1);
}

}  // namespace
