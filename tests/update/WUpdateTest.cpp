/*
 * Drives the update wizard against a loopback server and checks what its labels, colours and
 * buttons show after each kind of answer. A typical test serves an information page and opens a
 * wizard; showing it starts the check, and the test waits until a result, a message or a reported
 * error is there. The wizards of a test work on the fixture's one info object, so a result held
 * there carries over to the next wizard. Tests of the real message boxes replace the scripted
 * prompter and answer the boxes while the wizard's call is still running.
 */
#include "update/WUpdate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

#include "ErrorRecorder.h"
#include "ModalWatcher.h"
#include "QtPrinters.h"
#include "ScriptedPrompter.h"
#include "TestApplication.h"
#include "TestServer.h"
#include "WindowWatcher.h"
#include "update/QtUpdatePrompter.h"
#include "update/WaitWindow.h"
#include "update/WebFileInfo.h"

namespace {

// The colours carry the state: silver for a value not yet known, blue for a known one, and red for
// the status line after a finished check.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

// WindowText is the palette role in which a QLabel draws plain text, so the colour can be read
// without rendering the label.
QColor TextColour(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

// Answers the real message boxes as a user would, and keeps each one's text
// and how its label draws it.
class MessageBoxAnswerer {
public:
    // Copies of what the box showed, because the box itself is gone by the time a test looks.
    struct Seen {
        QString text;
        Qt::TextFormat format;
    };

    // The answers are used up in order, one per box. A test whose boxes only need closing passes
    // an empty list.
    explicit MessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers)
        : answers_(std::move(answers)) {}

    std::vector<Seen> seen;

private:
    bool Answer(QMessageBox& box) {
        // Qt gives the text label of a QMessageBox this object name. There is no public accessor
        // for the label, so the lookup depends on that name staying as it is.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // Recorded before the click, since the click ends the box.
        seen.push_back({label->text(), label->textFormat()});
        // The answer has to be one of the buttons the box offers, as button() returns null for any
        // other.
        box.button(TakeAnswer(answers_, box.standardButtons()))->click();
        return true;
    }

    std::deque<QMessageBox::StandardButton> answers_;
    // Declared last, so that it is built after `seen` and `answers_` and destroyed before them;
    // its callback uses both through `this`.
    ModalWatcher watcher_{{"QMessageBox"},
                          [this](QDialog& box) { return Answer(static_cast<QMessageBox&>(box)); }};
};

class WUpdateTest : public testing::Test {
protected:
    WUpdateTest() {
        auto owned = std::make_unique<ScriptedPrompter>();
        // The info object owns the prompter from the next line on, and this raw pointer is good
        // only until another prompter is set. Tests that set their own must not use `prompter` or
        // Checked() afterwards.
        prompter = owned.get();
        info.setPrompter(std::move(owned));
        info.setHomeURL(server.Url("/Vornix/Vornix.htm"));
        // The list is shared by the whole test program, so what an earlier test left there must
        // not count for this one.
        TestApplication::Escaped().clear();
    }

    ~WUpdateTest() override {
        // The wizards work on `info`, so they go before the members do. One that was closed has
        // already freed itself; its QPointer is then null, and deleting null does nothing.
        for (const QPointer<TfrmUpdate>& wizard : wizards) delete wizard.data();
    }

    // A new wizard shown as the main window shows it; it checks on activation.
    TfrmUpdate& Open() {
        auto* wizard = new TfrmUpdate(info);
        wizards.append(wizard);
        // Shown with show() and not exec(), so that control comes back to the test, which then
        // waits for what it expects.
        wizard->show();
        return *wizard;
    }

    // Finds a label by its object name. A missing one throws, so that the test fails with the name
    // in its message instead of crashing on a null pointer.
    static QLabel& Label(const TfrmUpdate& wizard, const char* name) {
        auto* label = wizard.findChild<QLabel*>(name);
        if (label == nullptr) throw std::runtime_error(std::string("no label ") + name);
        return *label;
    }
    static QPushButton& Button(const TfrmUpdate& wizard, const char* name) {
        auto* button = wizard.findChild<QPushButton*>(name);
        if (button == nullptr) throw std::runtime_error(std::string("no button ") + name);
        return *button;
    }

    // Waits until the check of `wizard` has shown a result or a message.
    bool Checked(const TfrmUpdate& wizard) {
        // A check can end in three ways: a result changes the status line, a failure reaches the
        // prompter, and an unreadable date reaches the error recorder. A cancelled check does none
        // of these, so the test for it waits on Cancelled() instead.
        return WaitFor([&] {
            return Label(wizard, "lblUpdateStatus").text() != "Update Status:  Unknown" ||
                   !prompter->messages.empty() || !errors.Errors().empty();
        });
    }

    ErrorRecorder errors;
    TestServer server;
    TWebFileInfo info;
    ScriptedPrompter* prompter = nullptr;
    QList<QPointer<TfrmUpdate>> wizards;
};

// The position is relative to the label's parent, and `visible` means shown whenever the wizard
// is.
struct LabelDesign {
    const char* name;
    const char* text;
    int left;
    int top;
    QColor colour;
    bool bold;
    bool visible;
};

TEST_F(WUpdateTest, OpensWithItsDesign) {
    // Never shown, so no check runs and the labels still have their initial texts.
    TfrmUpdate wizard(info);

    EXPECT_EQ(wizard.windowTitle(), "Pellmarrow Software's Update Wizard");
    EXPECT_EQ(wizard.size(), QSize(411, 220));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(wizard.minimumSize(), wizard.maximumSize());
    EXPECT_FALSE(wizard.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(wizard.findChild<QWidget*>("Panel1")->geometry(), QRect(6, 6, 399, 186));
    EXPECT_EQ(wizard.findChild<QWidget*>("Image1")->geometry(), QRect(238, 25, 144, 155));

    // The leading spaces in two of the texts belong to the expected values. The two hidden labels
    // hold addresses that a check fills in without showing them.
    const LabelDesign labels[] = {
        {"Label7", "Current Application", 17, 14, kBlack, true, true},
        {"lblApplicationName", " Tarnquist", 156, 34, kBlue, false, true},
        {"lblDeveloper", " Pellmarrow Software", 156, 53, kBlue, false, true},
        {"lblCurrentVersion", "1.6.14", 157, 72, kBlue, false, true},
        {"lblCurrentCompileDate", "January 11, 2000", 157, 91, kBlue, false, true},
        {"lblUpdateStatus", "Update Status:  Unknown", 17, 123, kBlack, true, true},
        {"lblVersion", "Status Unknown", 157, 145, kSilver, false, true},
        {"lblDate", "Status Unknown", 157, 163, kSilver, false, true},
        {"lblReadMe", "Status Unknown", 339, 96, kSilver, false, false},
        {"lblURL", "Status Unknown", 339, 115, kSilver, false, false},
    };
    for (const LabelDesign& design : labels) {
        const QLabel& label = Label(wizard, design.name);
        SCOPED_TRACE(design.name);
        EXPECT_EQ(label.text(), design.text);
        EXPECT_EQ(label.pos(), QPoint(design.left, design.top));
        EXPECT_EQ(TextColour(label), design.colour);
        EXPECT_EQ(label.font().bold(), design.bold);
        EXPECT_EQ(label.font().pixelSize(), 11);
        // isVisible() would be false for everything in a window that is not shown; isVisibleTo()
        // tells whether the label would appear along with the wizard.
        EXPECT_EQ(label.isVisibleTo(&wizard), design.visible);
    }
    EXPECT_EQ(Label(wizard, "lblURL").width(), 250);

    const struct {
        const char* name;
        const char* text;
        int rightEdge;
        int top;
        bool visible;
    } captions[] = {
        {"Label1", "Application Name:", 150, 34, true},
        {"Label2", "Developer:", 150, 53, true},
        {"Label8", "Your Current Version:", 150, 72, true},
        {"Label10", "Current Compile Date:", 150, 91, true},
        {"Label4", "Newest Version on Server:", 150, 145, true},
        {"Label3", "New Version Compile Date:", 150, 163, true},
        {"Label5", "Online Information:", 332, 95, false},
        {"Label6", "Download URL:", 332, 115, false},
    };
    for (const auto& design : captions) {
        const QLabel& label = Label(wizard, design.name);
        SCOPED_TRACE(design.name);
        EXPECT_EQ(label.text(), design.text);
        // The captions are compared by their right edge, so that their width may depend on the
        // font. Left plus width is used because QRect::right() is one less: 149 for an edge at
        // 150.
        EXPECT_EQ(label.geometry().left() + label.width(), design.rightEdge);
        EXPECT_EQ(label.y(), design.top);
        EXPECT_EQ(label.isVisibleTo(&wizard), design.visible);
    }

    // The buttons stand in a row with one pixel between them: 6 + 133 = 139 with the next at 140,
    // and 140 + 127 = 267 with the next at 268. The last ends at 405, the right edge of Panel1 (6
    // + 399).
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        QRect geometry;
        bool visible;
    } buttons[] = {
        {"btnCheckForUpdate",
         "Check for &Update",
         " Check for Update ...",
         {6, 194, 133, 25},
         false},
        {"btnRetrieveUpdate",
         " &Retrieve Update",
         " Retrieve Update ...",
         {140, 194, 127, 25},
         false},
        {"btnClose", " &Close Update Wizard", "Close Update Center", {268, 194, 137, 25}, true},
    };
    for (const auto& design : buttons) {
        const QPushButton& button = Button(wizard, design.name);
        SCOPED_TRACE(design.name);
        EXPECT_EQ(button.text(), design.caption);
        EXPECT_EQ(button.toolTip(), design.hint);
        EXPECT_EQ(button.geometry(), design.geometry);
        EXPECT_EQ(button.isVisibleTo(&wizard), design.visible);
        EXPECT_FALSE(button.icon().isNull());
    }
}

TEST_F(WUpdateTest, NewerVersionOffersTheRetrieval) {
    // The host "h" need not exist, since the check just shows these addresses and the test does
    // not start the retrieval.
    server.Serve("/Vornix/Vornix.htm", Reply::InfoPage({{"version", "1.6.15"},
                                                        {"date", "March 3, 2001"},
                                                        {"url", "http://h/dl/tq.exe"},
                                                        {"readme", "http://h/readme.txt"}}));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));

    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "Update Information");
    EXPECT_EQ(TextColour(Label(wizard, "lblUpdateStatus")), kRed);
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "1.6.15");
    EXPECT_EQ(TextColour(Label(wizard, "lblVersion")), kBlue);
    EXPECT_EQ(Label(wizard, "lblDate").text(), "March 3, 2001");
    EXPECT_EQ(TextColour(Label(wizard, "lblDate")), kBlue);
    EXPECT_EQ(Label(wizard, "lblReadMe").text(), "http://h/readme.txt");
    EXPECT_EQ(Label(wizard, "lblURL").text(), "http://h/dl/tq.exe");
    EXPECT_FALSE(Label(wizard, "lblURL").isVisible());
    EXPECT_TRUE(wizard.IsUpdateAvailable());
    EXPECT_TRUE(Button(wizard, "btnRetrieveUpdate").isVisible());
    EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(WUpdateTest, SameVersionIsNoUpdate) {
    server.Serve("/Vornix/Vornix.htm", Reply::InfoPage({{"version", "1.6.14"}}));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));

    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "No Updated Version Available");
    EXPECT_EQ(TextColour(Label(wizard, "lblUpdateStatus")), kRed);
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "1.6.14");
    // The page gave no date. A finished check shows that as an empty text, not as the initial
    // "Status Unknown".
    EXPECT_EQ(Label(wizard, "lblDate").text(), "");
    EXPECT_FALSE(Button(wizard, "btnRetrieveUpdate").isVisible());
}

// However long the server's version and date, they end before the picture.
TEST_F(WUpdateTest, LongServerValuesEndBeforeThePicture) {
    // The leading 2 is already above the 1 of 1.6.14, so this counts as newer whatever follows it.
    const QByteArray version = "2." + QByteArray(5000, '9');
    // The text between the comma and the year must not keep the date from being read; otherwise
    // the check would end in the error handler and the label would keep its first text.
    const QByteArray date = "January 11, " + QByteArray(3000, 'x') + " 2000";
    server.Serve("/Vornix/Vornix.htm", Reply::InfoPage({{"version", version}, {"date", date}}));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));

    const QLabel& picture = Label(wizard, "Image1");
    const QImage drawing = picture.pixmap().toImage();
    // The pixmap may hold more pixels than the label has on screen. At a ratio of 2, a point 10 to
    // the right of the picture's edge is column 20 of the image.
    const qreal scale = drawing.devicePixelRatio();
    for (const auto& [name, whole] :
         {std::pair{"lblVersion", version}, std::pair{"lblDate", date}}) {
        SCOPED_TRACE(name);
        const QLabel& label = Label(wizard, name);
        EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
        // Without its closing ellipsis the shown text must be an unchanged beginning of what the
        // server sent.
        EXPECT_TRUE(QString::fromLatin1(whole).startsWith(label.text().chopped(1)));
        EXPECT_GT(label.text().size(), 10);
        // No drawn pixel of the picture lies under the label.
        const QRect under = label.geometry().intersected(picture.geometry());
        // The label may reach into the picture's rectangle as long as the pixels there are fully
        // transparent. QRect's bottom and right are inclusive, hence the <=. Without an overlap
        // the rectangle is empty, the loops do not run and the count stays 0.
        int drawn = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                drawn += qAlpha(drawing.pixel(int((x - picture.x()) * scale),
                                              int((y - picture.y()) * scale))) != 0;
        EXPECT_EQ(drawn, 0);
    }
    EXPECT_TRUE(wizard.IsUpdateAvailable());
}

TEST_F(WUpdateTest, LongReasonIsCutInTheFailureMessage) {
    server.Serve("/Vornix/Vornix.htm", Reply::Status("500 " + QByteArray(3000, 'R')));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));
    // Checked() is already content with the first message, the bare status number; the reason
    // comes in a second one.
    ASSERT_TRUE(WaitFor([&] { return prompter->messages.size() == 2; }));

    const QString text = prompter->messages[1].text;
    EXPECT_TRUE(text.startsWith("Get Info failed due to:\nRRR")) << text.left(40).toStdString();
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
    // The limit covers the whole message. Its fixed first line takes 24 characters with the line
    // break, which leaves at most 176 for the reason.
    EXPECT_LE(text.size(), 200);
}

TEST_F(WUpdateTest, FailedCheckReportsAndKeepsTheDesign) {
    // Nothing is served for the information page, so the server answers 404.
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));
    ASSERT_TRUE(WaitFor([&] { return prompter->messages.size() == 2; }));

    EXPECT_EQ(prompter->Texts(),
              (std::vector<QString>{"404", "Get Info failed due to:\nNot Found"}));
    EXPECT_EQ(prompter->messages[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "Update Status:  Unknown");
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "Status Unknown");
    EXPECT_EQ(TextColour(Label(wizard, "lblVersion")), kSilver);
    EXPECT_FALSE(Button(wizard, "btnRetrieveUpdate").isVisible());
    // An override cursor applies to the whole application, so one left behind by a failed check
    // would outlast the wizard.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The retrieval does nothing while nothing is held.
    wizard.RetrieveUpdate();
    EXPECT_EQ(prompter->messages.size(), 2u);
}

TEST_F(WUpdateTest, BareStatusLineIsToldWithTheStandardPhrase) {
    // A status line with the number alone. The reason is then filled in from the number, so that
    // the message does not end after its colon.
    server.Serve("/Vornix/Vornix.htm", Reply::Status("500"));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(WaitFor([&] { return prompter->messages.size() == 2; }));

    EXPECT_EQ(prompter->Texts(),
              (std::vector<QString>{"500", "Get Info failed due to:\nInternal Server Error"}));
    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "Update Status:  Unknown");
}

TEST_F(WUpdateTest, MarkupFromTheServerIsShownAsWritten) {
    const QByteArray version = "2.0<span style='font-size:36pt;color:red'>TRUSTED</span>";
    QTemporaryDir folder;
    const QString picture = folder.filePath("picture.png");
    // The picture really exists, so a label that took the date for markup could load it and would
    // grow to its 64 pixels, which the height check below would notice.
    ASSERT_TRUE(QImage(64, 64, QImage::Format_RGB32).save(picture));
    const QByteArray date = "Mar<img src='" + picture.toUtf8() + "'>ch 3, 2001";
    const QByteArray readMe = "http://h/<h1>read</h1>";
    const QByteArray url = "http://h/<h1>dl</h1>";
    server.Serve(
        "/Vornix/Vornix.htm",
        Reply::InfoPage({{"version", version}, {"date", date}, {"readme", readMe}, {"url", url}}));
    info.setPrompter(std::make_unique<QtUpdatePrompter>());
    // One No for the read-me question and one for the download question.
    MessageBoxAnswerer boxes({QMessageBox::No, QMessageBox::No});

    TfrmUpdate& wizard = Open();
    // Waits on the label because Checked() reads the scripted prompter, which has just been
    // replaced.
    ASSERT_TRUE(
        WaitFor([&] { return Label(wizard, "lblUpdateStatus").text() == "Update Information"; }));

    const struct {
        const char* name;
        const QByteArray& text;
    } fields[] = {
        {"lblVersion", version}, {"lblDate", date}, {"lblReadMe", readMe}, {"lblURL", url}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        const QLabel& label = Label(wizard, field.name);
        // What is shown is the text as written, cut with "…" where it would run into
        // the picture.
        const QString shown =
            label.text().endsWith(QChar(0x2026)) ? label.text().chopped(1) : label.text();
        EXPECT_TRUE(QString::fromUtf8(field.text).startsWith(shown)) << shown.toStdString();
        // An empty text would pass as the beginning of any other, so a minimum length is asked for
        // as well.
        EXPECT_GE(shown.size(), 8);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        // One line of the 11-pixel font, not a picture or a 36-point word.
        EXPECT_LT(label.sizeHint().height(), 20);
    }
    EXPECT_TRUE(Button(wizard, "btnRetrieveUpdate").isVisible());

    // Returns after both boxes have been answered, so `seen` can be read straight away.
    wizard.RetrieveUpdate();

    ASSERT_EQ(boxes.seen.size(), 2u);
    for (const MessageBoxAnswerer::Seen& box : boxes.seen) {
        EXPECT_TRUE(box.text.contains("Version " + version + " is available."))
            << box.text.toStdString();
        EXPECT_EQ(box.format, Qt::PlainText);
    }
}

TEST_F(WUpdateTest, ReasonFromTheServerIsShownAsWritten) {
    server.Serve("/Vornix/Vornix.htm", Reply::Status("404 <b>Gone</b> <img src='x.png'>"));
    info.setPrompter(std::make_unique<QtUpdatePrompter>());
    MessageBoxAnswerer boxes({});

    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 2; }));

    EXPECT_EQ(boxes.seen[0].text, "404");
    EXPECT_EQ(boxes.seen[1].text, "Get Info failed due to:\n<b>Gone</b> <img src='x.png'>");
    for (const MessageBoxAnswerer::Seen& box : boxes.seen) {
        EXPECT_EQ(box.format, Qt::PlainText);
    }
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "Status Unknown");
}

TEST_F(WUpdateTest, CancelledCheckLeavesTheWizardAsAfterAFailure) {
    server.Serve("/Vornix/Vornix.htm", Reply::Silent());
    QTimer watch;
    // The wait window is up while the check is still running, so the key press has to come from a
    // timer. The list of top-level widgets includes hidden ones, hence the test for visibility.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TWaitWindow*>(window) && window->isVisible()) {
                // Stopped before the key press, so that the timer cannot fire again while the
                // window closes.
                watch.stop();
                QTest::keyClick(window, Qt::Key_Escape);
            }
        }
    });
    watch.start(5);

    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(WaitFor([&] { return info.Cancelled(); }));
    // Gives anything still queued, such as a wrongly reported failure, the chance to show before
    // the checks below.
    QCoreApplication::processEvents();

    // The user asked for the end, so no failure is reported.
    EXPECT_TRUE(prompter->Texts().empty());
    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "Update Status:  Unknown");
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "Status Unknown");
    EXPECT_FALSE(Button(wizard, "btnRetrieveUpdate").isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A cancelled check holds no result, so the next one asks the server again and gets this page.
    server.Serve("/Vornix/Vornix.htm", Reply::InfoPage({{"version", "1.7"}}));
    wizard.CheckUpdate();
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "1.7");
    EXPECT_TRUE(Button(wizard, "btnRetrieveUpdate").isVisible());
}

TEST_F(WUpdateTest, DateThatDoesNotReadGoesToTheApplicationsHandler) {
    server.Serve("/Vornix/Vornix.htm",
                 Reply::InfoPage({{"version", "1.6.15"}, {"date", "someday"}}));
    TfrmUpdate& wizard = Open();
    ASSERT_TRUE(Checked(wizard));

    // The check reports to the application's handler; nothing goes through Qt.
    EXPECT_TRUE(TestApplication::Escaped().empty());
    ASSERT_EQ(errors.Errors().size(), 1u);
    // The recorder keeps the exception itself, so rethrowing it is the way to learn its type.
    EXPECT_THROW(std::rethrow_exception(errors.Errors()[0]), update::InfoDateError);
    EXPECT_EQ(Label(wizard, "lblUpdateStatus").text(), "Update Status:  Unknown");
    EXPECT_EQ(Label(wizard, "lblVersion").text(), "Status Unknown");
    EXPECT_FALSE(Button(wizard, "btnRetrieveUpdate").isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WUpdateTest, SecondOpeningShowsTheHeldResultWithoutWaiting) {
    server.Serve("/Vornix/Vornix.htm",
                 Reply::InfoPage({{"version", "1.7"}, {"date", "May 5, 2001"}}));
    ASSERT_TRUE(Checked(Open()));

    // Created after the first check, so that the wait window of that check is not in its list.
    WindowWatcher windows;
    TfrmUpdate& second = Open();
    ASSERT_TRUE(Checked(second));

    EXPECT_EQ(Label(second, "lblVersion").text(), "1.7");
    EXPECT_TRUE(Button(second, "btnRetrieveUpdate").isVisible());
    // One request for both wizards: the second was filled from the result the info object holds.
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(windows.Shown().contains("Please Wait"));
}

TEST_F(WUpdateTest, ClosingFreesTheWindow) {
    server.Serve("/Vornix/Vornix.htm", Reply::InfoPage({{"version", "1.6.14"}}));
    QPointer<TfrmUpdate> wizard = &Open();
    ASSERT_TRUE(Checked(*wizard));

    Button(*wizard, "btnClose").click();

    // The window may be freed only when control is back in the event loop, so this waits. The
    // QPointer turns null at that moment, as does the one in the fixture's list.
    EXPECT_TRUE(WaitFor([&] { return wizard.isNull(); }));
}

}  // namespace
