/*
 * Checks the web and e-mail links, the About box and the disclaimer, then the icon, hints and
 * colours they carry. Links are tested by catching what would reach the desktop, or by replacing
 * the opener and the beeper of one object to imitate a failure. The typed suite holds both dialogs
 * to the same rules for closing, and ShowAndInspect examines a box while its modal loop runs and
 * then presses OK. Dialogs built directly on the stack serve for layout and texts. The dark
 * palette case changes the whole application's palette and restores it at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ModalWatcher.h"
#include "UrlCatcher.h"
#include "tarnquist_config.h"
#include "ui/About.h"
#include "ui/Disclaim.h"
#include "ui/FreshModal.h"
#include "ui/Hint.h"
#include "ui/InformationBox.h"
#include "ui/UrlLabel.h"
#include "ui/WebLinks.h"
#include "widgets/Contrast.h"

namespace {

using namespace tarnquist::config;

// Plain concatenation: the path brings its own leading slash, and "/" alone gives the home page.
QString Site(const char* path) {
    return QString(kSiteUrl) + path;
}

// ---- Web pages and e-mail ----

struct PageCase {
    const char* name;
    // A pointer to member, so the table can name a link before any TWebLinks exists; each test
    // applies it to its own object.
    const QUrl TWebLinks::*link;
    const char* path;
};

const PageCase kPages[] = {
    {"UrlApplication", &TWebLinks::UrlApplication, "/Vornix/Vornix.htm"},
    {"UrlOrlv", &TWebLinks::UrlOrlv, "/orlv.htm"},
    {"UrlPellmarrow", &TWebLinks::UrlPellmarrow, "/"},
    {"UrlFreeware", &TWebLinks::UrlFreeware, "/freeware.htm"},
    {"UrlSuggest", &TWebLinks::UrlSuggest, "/suggest.htm"},
};

TEST(WebLinks, EachPageReachesTheDesktopWithItsExactAddress) {
    UrlCatcher desktop;
    TWebLinks links;
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.name);
        // Emptied for each page, so the count of one below belongs to this page alone.
        desktop.opened.clear();
        links.OpenPage(links.*page.link);
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened.first().toString(), Site(page.path));
    }
}

TEST(WebLinks, PagesHangBelowWhicheverSiteTheBuildNames) {
    // The arguments are the site, the address for suggestions and the address for support, in that
    // order. The port must survive when the paths are added.
    const TWebLinks links(QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("a@b.example"),
                          QStringLiteral("c@d.example"));
    EXPECT_EQ(links.UrlApplication.toString(), "http://127.0.0.1:8080/Vornix/Vornix.htm");
    EXPECT_EQ(links.UrlPellmarrow.toString(), "http://127.0.0.1:8080/");
    EXPECT_EQ(links.UrlEmailSuggest, "a@b.example");
    EXPECT_EQ(links.UrlEmailSupport, "c@d.example");
}

TEST(WebLinks, EmailsStartAMessageToTheMailtoAddress) {
    UrlCatcher desktop;
    TWebLinks links;
    links.StartEmail(links.UrlEmailSuggest);
    links.StartEmail(links.UrlEmailSupport);
    ASSERT_EQ(desktop.opened.size(), 2);
    // The stored addresses are bare; the mailto: scheme is added when the message is started.
    EXPECT_EQ(desktop.opened[0].toString(), QStringLiteral("mailto:") + kSuggestEmail);
    EXPECT_EQ(desktop.opened[1].toString(), QStringLiteral("mailto:") + kSupportEmail);
}

TEST(WebLinks, APageTheDesktopCannotOpenBeepsOnceAndAFailedEmailIsIgnored) {
    TWebLinks links;
    int beeps = 0;
    QList<QUrl> tried;
    // Both replacements belong to this object's opener, so nothing reaches the real desktop and no
    // sound is made.
    links.Opener.setBeeper([&beeps] { ++beeps; });
    links.Opener.setOpener([&tried](const QUrl& url) {
        tried.append(url);
        return false;
    });

    links.OpenPage(links.UrlFreeware);
    EXPECT_EQ(beeps, 1);
    // The count stays at one because a failed e-mail is silent, while the two recorded addresses
    // show that it was attempted.
    links.StartEmail(links.UrlEmailSupport);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(tried.size(), 2);
}

TEST(WebLinks, APageTheDesktopOpensDoesNotBeep) {
    UrlCatcher desktop;
    TWebLinks links;
    // Counts beeps beside the catcher, so a page that opens is shown to be both delivered and
    // silent.
    int beeps = 0;
    links.Opener.setBeeper([&beeps] { ++beeps; });
    links.OpenPage(links.UrlSuggest);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(desktop.opened.size(), 1);
}

// ---- The two small dialogs ----

template <class Dialog>
class SmallDialog : public ::testing::Test {};
using SmallDialogs = ::testing::Types<TAboutBox, TfrmDisclaim>;
// Each TYPED_TEST below runs once for either dialog, so both must offer btnClose as well as the
// QDialog interface.
TYPED_TEST_SUITE(SmallDialog, SmallDialogs);

TYPED_TEST(SmallDialog, HasATitleBarWithoutACloseBox) {
    TypeParam dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    // With CustomizeWindowHint Qt adds no title bar buttons by itself, so the title must be asked
    // for and whatever is not asked for stays away.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    // This hint combines the minimize and maximize bits, so the check fails if either one is set.
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
}

TYPED_TEST(SmallDialog, EscapeLeavesItOpen) {
    TypeParam dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // The key is also sent to the button, since a key the button does not use travels up to the
    // dialog, where QDialog would normally reject and close.
    QTest::keyClick(dialog.btnClose, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

// The desktop ending the session must not be held up by an open box.
TYPED_TEST(SmallDialog, GivesWayToTheDesktopsCloseRequest) {
    TypeParam dialog;
    dialog.show();
    // QDialog by default turns both Escape and a close event into reject(), so a box that merely
    // made reject() do nothing would refuse this request too.
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
}

TYPED_TEST(SmallDialog, ClosesWithItsOkButton) {
    TypeParam dialog;
    dialog.show();
    // The ampersand marks O as the shortcut letter and is not shown; the leading blank is part of
    // the text.
    EXPECT_EQ(dialog.btnClose->text(), " &OK");
    QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TYPED_TEST(SmallDialog, TheKeyboardOnTheOkButtonClosesIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // A new dialog for each key, because the previous one has already been closed.
        TypeParam dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.btnClose->setFocus();
        QTest::keyClick(dialog.btnClose, key);
        EXPECT_FALSE(dialog.isVisible()) << "key " << key;
    }
}

// Runs `inspect` on the modal window that ShowFreshModal opens, from inside its
// event loop, then presses its OK button.
template <class Dialog>
int ShowAndInspect(const std::function<void(Dialog&)>& inspect) {
    // The answer must be set up first, because ShowFreshModal does not return until the box
    // closes. Callers may capture their locals by reference, since they are still waiting on this
    // call while `inspect` runs.
    AnswerNextModal<Dialog>([inspect](Dialog& dialog) {
        inspect(dialog);
        dialog.btnClose->click();
    });
    return ShowFreshModal<Dialog>(nullptr);
}

TEST(AboutBox, EachShowingIsAFreshBoxDestroyedWhenItCloses) {
    QPointer<TAboutBox> first;
    const int result = ShowAndInspect<TAboutBox>([&first](TAboutBox& box) {
        // A QPointer turns null when its object is destroyed, so the check after the call tells a
        // destroyed box from one that is merely hidden.
        first = &box;
        EXPECT_EQ(box.lblVersion->text(), "1.6.14");
        EXPECT_EQ(box.lblCompileDate->text(), "January 11, 2000");
        EXPECT_EQ(box.parentWidget(), nullptr);
        EXPECT_EQ(box.windowModality(), Qt::WindowModal);
        // Spoils the text on purpose: a box that was kept and shown again would still carry it at
        // the second showing.
        box.lblVersion->setText(QStringLiteral("left over"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(first.isNull());

    QPointer<TAboutBox> second;
    ShowAndInspect<TAboutBox>([&second](TAboutBox& box) {
        second = &box;
        EXPECT_EQ(box.lblVersion->text(), "1.6.14");
        EXPECT_EQ(box.lblCompileDate->text(), "January 11, 2000");
    });
    EXPECT_TRUE(second.isNull());
}

TEST(AboutBox, OpensCentredOnTheScreen) {
    ShowAndInspect<TAboutBox>([](TAboutBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        // Adds the horizontal and vertical distance, so 2 px off each way passes and 3 px by 2 px
        // does not; a little room is needed because centres are rounded to whole pixels.
        EXPECT_LE((box.geometry().center() - screen.center()).manhattanLength(), 4);
    });
}

TEST(AboutBox, ShowsTheProgramItsMakerAndTheLayout) {
    TAboutBox box;
    EXPECT_EQ(box.size(), QSize(363, 202));
    EXPECT_EQ(box.ProductName->text(), "Tarnquist");
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.ProductName->font().pixelSize(), 19);
    EXPECT_EQ(box.lblComments->text(),
              "Pellmarrow Software creates award-winning financial calculators for consumers.");
    EXPECT_TRUE(box.lblComments->wordWrap());
    // Qt::gray on white reaches only about 2.6:1, so the label must carry the colour that Readable
    // derives from it, not the grey itself.
    EXPECT_EQ(box.lblRights->palette().color(QPalette::WindowText),
              widgets::Readable(Qt::gray, Qt::white));
    EXPECT_EQ(box.btnClose->geometry(), QRect(124, 176, 115, 25));
    EXPECT_EQ(box.Panel1->geometry(), QRect(4, 4, 356, 170));
    EXPECT_EQ(box.imgProgramIcon->pixmap().size(), QSize(32, 32));
}

TEST(AboutBox, TheLinkLabelOpensTheHomePage) {
    UrlCatcher desktop;
    TAboutBox box;
    box.show();
    TUrlLabel* link = box.UrlLabel;
    // The label shows the bare host name, while the click below opens the full address of the
    // site.
    EXPECT_EQ(link->text(), QUrl(kSiteUrl).host());
    EXPECT_EQ(link->toolTip(), " Click to visit Pellmarrow Software's website ...");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().underline());

    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toString(), Site("/"));
    EXPECT_EQ(desktop.opened.first(), TWebLinks().UrlPellmarrow);
}

TEST(AboutBox, TheLinkLabelBeepsWhenTheHomePageCannotBeOpened) {
    TAboutBox box;
    int beeps = 0;
    // The label has an opener of its own, so the replacement affects this box only.
    box.UrlLabel->Opener.setOpener([](const QUrl&) { return false; });
    box.UrlLabel->Opener.setBeeper([&beeps] { ++beeps; });
    QTest::mouseClick(box.UrlLabel, Qt::LeftButton);
    EXPECT_EQ(beeps, 1);
}

TEST(AboutBox, TheLinkTurnsPurpleWhileTheMouseIsOverIt) {
    TAboutBox box;
    TUrlLabel* link = box.UrlLabel;
    const QColor blue(0, 0, 255);
    const QColor purple(128, 0, 128);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), blue);
    // The events are sent straight to the label, so the result does not depend on where the real
    // mouse pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), purple);
    QEvent leave(QEvent::Leave);
    // Leaving must bring back the very blue the label began with, not just some other colour.
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), blue);
}

TEST(Disclaimer, ShowsItsThreeNotesWithTheirDoubleBlanks) {
    TfrmDisclaim disclaimer;
    EXPECT_EQ(disclaimer.windowTitle(), "Disclaimer");
    EXPECT_EQ(disclaimer.size(), QSize(224, 159));
    // The doubled blanks are part of the wording, so the texts are compared exactly.
    EXPECT_EQ(disclaimer.Label1->text(),
              "NOTE:  While effort was made to ensure the accuracy of these calculations,");
    EXPECT_EQ(disclaimer.Label2->text(),
              "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability "
              "of this information to your particular financial question.");
    EXPECT_EQ(disclaimer.Label3->text(),
              "Please consult your own financial advisor before making any financial decision.");
    EXPECT_TRUE(disclaimer.Label2->font().bold());
    // Pure red on white is about 4.0:1, below the 4.5 limit, so here too the adjusted colour is
    // expected.
    EXPECT_EQ(disclaimer.Label2->palette().color(QPalette::WindowText),
              widgets::Readable(Qt::red, Qt::white));
    EXPECT_EQ(disclaimer.btnClose->toolTip(), "Close Disclaimer window.");
    EXPECT_EQ(disclaimer.btnClose->geometry(), QRect(55, 133, 115, 25));
}

TEST(Disclaimer, EachShowingIsAFreshWindow) {
    QPointer<TfrmDisclaim> shown;
    const int result =
        ShowAndInspect<TfrmDisclaim>([&shown](TfrmDisclaim& disclaimer) { shown = &disclaimer; });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(shown.isNull());
}

}  // namespace

TEST(ProgramWindows, CarryTheProgramsIconAndItsDesktopEntry) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tarnquist"));
    TAboutBox about;
    TfrmDisclaim disclaimer;
    const auto box = MakeInformationBox(QStringLiteral("Some text"));
    // The casts give the three different classes one element type for the loop.
    for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&disclaimer),
                            static_cast<QWidget*>(box.get())}) {
        SCOPED_TRACE(window->metaObject()->className());
        // Equal cache keys mean the same icon, not just a similar one; a window without its own
        // icon reports the application's.
        EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Needed beside the comparison, because two null icons have equal keys as well.
        EXPECT_FALSE(window->windowIcon().isNull());
    }
}

TEST(StatusBarHints, DialogControlsCarryTheirHints) {
    TAboutBox about;
    TfrmDisclaim disclaimer;
    // The hint is compared with its leading blank, just as the label's tool tip has it.
    EXPECT_EQ(HintOf(about.UrlLabel),
              QStringLiteral(" Click to visit Pellmarrow Software's website ..."));
    EXPECT_EQ(HintOf(disclaimer.btnClose), QStringLiteral("Close Disclaimer window."));
}

// Under a dark desktop palette (light text), text on the program's own white and
// yellow backgrounds stays black; elsewhere the desktop's colours apply.
TEST(DarkPalette, TextOnFixedBackgroundsStaysBlack) {
    // Kept for the end of the test, because the palette belongs to the application and would
    // otherwise reach later cases.
    const QPalette previous = QApplication::palette();
    QPalette dark = previous;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    {
        // Built after the dark palette is in place, and destroyed at the end of the inner block,
        // before the old one returns.
        TfrmDisclaim disclaimer;
        EXPECT_EQ(disclaimer.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(disclaimer.Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The warning is still measured against white, the dialog's own background, so its colour
        // is the same as under a light palette.
        EXPECT_EQ(disclaimer.Label2->palette().color(QPalette::WindowText),
                  widgets::Readable(Qt::red, Qt::white));
        TAboutBox about;
        EXPECT_EQ(about.lblVersion->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // The expectations above are not fatal, so a failed one still lets this line run.
    QApplication::setPalette(previous);
}
