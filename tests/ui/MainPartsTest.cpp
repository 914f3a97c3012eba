// The pieces around the main window: regional settings from the locale, the
// message box, the application's exception route, the splash window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "MainWindowFixture.h"
#include "engine/numtext.h"
#include "export/Regional.h"
#include "ui/InformationBox.h"
#include "ui/TarnquistApplication.h"
#include "ui/splash.h"
#include "widgets/ErrorHook.h"
#include "widgets/FitToText.h"

// Each locale is passed in directly, so the result does not depend on the environment the tests
// run in.
TEST(RegionalTest, LocalesGiveTheirSeparatorsAndCurrencyFormats) {
    struct Case {
        QLocale locale;
        char decimal;
        char thousands;
        const char* symbol;
        int positive;
        int negative;
        const char* percent;
    };
    // The French thousands separator is expected as a plain space, since the field is compared
    // with a single char. The Turkish row is the one with the percent sign in front; the German
    // and French rows put a no-break space before it.
    const Case cases[] = {
        {QLocale::c(), '.', ',', "$", 0, 0, "6.5%"},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.', ',', "$", 0, 0, "6.5%"},
        {QLocale(QLocale::German, QLocale::Germany), ',', '.', "\u20AC", 3, 8, "6,5\u00A0%"},
        {QLocale(QLocale::French, QLocale::France), ',', ' ', "\u20AC", 3, 15, "6,5\u00A0%"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), '.', ',', "\u00A3", 0, 0, "6.5%"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), ',', '.', "\u20BA", 0, 0, "%6,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const engine::RegionalSettings regional = RegionalFromLocale(c.locale);
        EXPECT_EQ(regional.decimalSeparator, c.decimal);
        EXPECT_EQ(regional.thousandSeparator, c.thousands);
        EXPECT_EQ(regional.currencySymbol, c.symbol);
        EXPECT_EQ(regional.positiveCurrencyFormat, c.positive);
        EXPECT_EQ(regional.negativeCurrencyFormat, c.negative);
        // Two steps: GeneralText writes 6.5 with the locale's decimal mark, then PercentAround
        // adds the sign on the side the settings ask for, giving "%6,5" for Turkish.
        EXPECT_EQ(PercentAround(engine::GeneralText(6.5, 5, regional), regional), c.percent);
    }
}

// The environment's regional formats, whatever the interface language; the
// negative amounts show the sign's place.
TEST(RegionalTest, TheSystemsSettingsComeFromTheRegionalFormatsNotTheLanguage) {
    struct Case {
        const char* locale;
        char decimal;
        char thousands;
        const char* negative;
        const char* percent;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", ',', '.', "-1.234,50 \u20AC", "6,5\u00A0%"},
        {"fr_FR.UTF-8", ',', ' ', "-1 234,50 \u20AC", "6,5\u00A0%"},
        {"en_US.UTF-8", '.', ',', "-$1,234.50", "6.5%"},
        {"C", '.', ',', "($1,234.50)", "6.5%"},
        {"POSIX", '.', ',', "($1,234.50)", "6.5%"},
    };
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The restoring loop below tells them apart with isNull, so an unset variable
    // ends up unset again.
    const QByteArray savedLocale = qgetenv("LC_ALL");
    const QByteArray savedLanguage = qgetenv("LANGUAGE");
    for (const Case& c : cases) {
        // The expected values do not depend on this loop variable: four languages, the empty one
        // included, must all give the same formats.
        for (const char* language : {"", "en", "de_DE:de", "fr"}) {
            SCOPED_TRACE(std::string(c.locale) + " LANGUAGE=" + language);
            // LC_ALL takes precedence over LANG and the single LC_ variables, so whatever else the
            // environment sets does not reach the result. Both variables must be in place before
            // RegionalFromSystem reads them.
            qputenv("LC_ALL", c.locale);
            qputenv("LANGUAGE", language);
            const engine::RegionalSettings regional = RegionalFromSystem();
            EXPECT_EQ(regional.decimalSeparator, c.decimal);
            EXPECT_EQ(regional.thousandSeparator, c.thousands);
            // One amount shows several settings at once: the sign, the symbol's place, the
            // thousands separator and the decimal mark, as in "-1.234,50" with the euro sign after
            // it.
            EXPECT_EQ(engine::CurrencyText(-1234.5, 2, 15, regional), c.negative);
            EXPECT_EQ(PercentAround(engine::GeneralText(6.5, 5, regional), regional), c.percent);
        }
    }
    for (const auto& [name, value] :
         {std::pair{"LC_ALL", savedLocale}, {"LANGUAGE", savedLanguage}})
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
}

TEST(InformationBoxTest, CaptionIconAndOneOkButton) {
    const struct {
        // Both makers share one signature, so a plain function pointer lets the same checks run
        // over each kind of box.
        std::unique_ptr<QMessageBox> (*make)(const QString&);
        const char* caption;
        QMessageBox::Icon icon;
    } kinds[] = {
        {MakeInformationBox, "Information", QMessageBox::Information},
        {MakeWarningBox, "Warning", QMessageBox::Warning},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.caption);
        const auto box = kind.make("Some <b>text</b>");
        EXPECT_EQ(box->windowTitle(), kind.caption);
        EXPECT_EQ(box->icon(), kind.icon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->text(), "Some <b>text</b>");
        // With plain text the tags in the message show as typed. Under Qt's automatic detection
        // this text would be taken for rich text and the tags would vanish.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->parentWidget(), nullptr);
    }
}

TEST(InformationBoxTest, ShowingWaitsForOk) {
    QString shown;
    // The answer has to be arranged before the box is shown, because ShowInformation does not
    // return until the box closes. If it returned at once, shown would still be empty in the
    // comparison.
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ShowInformation("Wait for me");
    EXPECT_EQ(shown, "Wait for me");
}

namespace {

// Notes which windows a modal window blocks while it is open.
class BlockedWindows : public QObject {
public:
    // The filter sits on the QWindow behind the widget, which is where Qt delivers the blocked and
    // unblocked events. That handle exists only once the widget has a native window, so show the
    // widget first.
    void Watch(QWidget& window) { window.windowHandle()->installEventFilter(this); }
    // Returning false passes the event on, so watching does not change how the windows behave.
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) blocked.insert(window);
        if (event->type() == QEvent::WindowUnblocked) blocked.remove(window);
        return false;
    }
    // Holds the windows blocked at this moment, not those ever blocked: an unblocked event takes
    // its window out again. The test relies on this to see the set empty after the box closes.
    QSet<QObject*> blocked;
};

}  // namespace

// A message waits for OK and stands over the window it answers, blocking only that
// window: the help window beside it stays usable.
TEST(InformationBoxTest, BlocksTheActiveWindowOnly) {
    QWidget main;
    QWidget help;
    for (QWidget* window : {&help, &main}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Two windows are visible, so the active one is settled explicitly; the box is expected to
    // take it as its parent.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    BlockedWindows windows;
    windows.Watch(main);
    windows.Watch(help);
    // Both flags start at the opposite of what is expected. If the timer's code did not run, or
    // left at its assertion, the checks after the call would fail.
    bool mainBlocked = false;
    bool helpBlocked = true;
    // ShowInformation waits in an event loop of its own, and the timer fires inside that loop,
    // while the box is open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &main);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->windowTitle(), "Information");
        mainBlocked = windows.blocked.contains(main.windowHandle());
        helpBlocked = windows.blocked.contains(help.windowHandle());
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowInformation("Over the main window");
    EXPECT_TRUE(mainBlocked);
    EXPECT_FALSE(helpBlocked);
    // Checked after the call has returned: closing the box must have released the main window.
    EXPECT_TRUE(windows.blocked.isEmpty());
}

namespace {

class Thrower : public QObject {
public:
    // Throws for one event type and leaves the rest to QObject, so a test chooses the moment by
    // sending QEvent::User.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::logic_error("from a handler");
        return QObject::event(e);
    }
};

}  // namespace

TEST(TarnquistApplicationTest, ExceptionsFromEventHandlersReachTheHandler) {
    // The exception is caught on the application object's delivery path, so the test program must
    // run under a TarnquistApplication. A plain QApplication would let it escape from sendEvent.
    ASSERT_NE(TarnquistApplication::Instance(), nullptr);
    QObject owner;
    std::string caught;
    // The handler receives an exception_ptr, which can be examined only by rethrowing it; hence
    // the try block inside.
    widgets::SetErrorHandler(&owner, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::logic_error& error) {
            caught = error.what();
        }
    });
    Thrower thrower;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&thrower, &event);
    EXPECT_EQ(caught, "from a handler");
}

TEST(TarnquistApplicationTest, WithoutAHandlerFailuresGoToStandardError) {
    ASSERT_NE(TarnquistApplication::Instance(), nullptr);
    {
        // The owner dies at the end of this block, and its handler with it. Were the handler still
        // called afterwards, FAIL would report it.
        QObject owner;
        widgets::SetErrorHandler(&owner, [](std::exception_ptr) { FAIL(); });
    }
    Thrower thrower;
    QEvent event(QEvent::User);
    testing::internal::CaptureStderr();
    QApplication::sendEvent(&thrower, &event);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("from a handler"), std::string::npos);
}

// A command connected through Guarded reports at its own entry: what it throws
// reaches the handler, never the code that emitted the signal.
TEST(ErrorHookTest, GuardedCommandsReportToTheHandlerAndNothingReachesTheEmitter) {
    QObject owner;
    std::vector<std::string> caught;
    widgets::SetErrorHandler(&owner, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            caught.emplace_back(error.what());
        }
    });
    // Guarded wraps a member function together with its object as well as a plain callable; the
    // test connects one of each.
    struct Command {
        void Toggled(bool on) { throw std::logic_error(on ? "on" : "off"); }
    } command;
    QCheckBox box;
    QObject::connect(&box, &QCheckBox::toggled, &owner,
                     widgets::Guarded(&command, &Command::Toggled));
    QObject::connect(&box, &QCheckBox::toggled, &owner,
                     widgets::Guarded([] { throw std::runtime_error("plain"); }));
    // The box starts unchecked, so this emits toggled(true). Both slots run in the order of
    // connection: the first one's exception stops neither the emitter nor the second slot, and
    // "on" shows that the argument came through.
    EXPECT_NO_THROW(box.setChecked(true));
    EXPECT_EQ(caught, (std::vector<std::string>{"on", "plain"}));
}

TEST(ErrorHookTest, AHandlerThatFailsItselfLeavesALineOnStandardError) {
    QObject owner;
    widgets::SetErrorHandler(
        &owner, [](std::exception_ptr) { throw std::runtime_error("no message box"); });
    testing::internal::CaptureStderr();
    // The wrapper is called directly, without a signal. Two failures meet here: the command's own,
    // and the handler's while handling it; the second must not leave the wrapper either.
    EXPECT_NO_THROW(widgets::Guarded([] { throw std::logic_error("a command failed"); })());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no message box"), std::string::npos);
}

TEST(SplashScreenTest, BorderlessOnTopAndClosesItselfForGood) {
    // Nothing here deletes the window. The QPointer turns null when the object is destroyed, which
    // is how the end of the test sees that it removed itself rather than merely hid.
    QPointer<TSplashScreen> splash = new TSplashScreen;
    EXPECT_EQ(splash->size(), QSize(256, 126));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash->Timer1->interval(), 5000);
    EXPECT_FALSE(splash->Timer1->isActive());
    splash->show();
    // Shortens the five seconds checked above to the next turn of the event loop.
    splash->Timer1->setInterval(0);
    splash->Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));
}

// The window is made under the fields' font (it saves start-up a font); afterwards the
// application, and the menus made meanwhile, have the desktop's font again.
TEST_F(MainWindowTest, MakingTheWindowLeavesTheApplicationFontAsItWas) {
    // Taken before Open, because building the window is what changes the font for a while.
    const QFont before = QGuiApplication::font();
    TfrmMain& frm = Open();

    EXPECT_EQ(QGuiApplication::font(), before);
    for (const char* menu : {"File1", "Internet1", "Help1", "mnuPop"}) {
        SCOPED_TRACE(menu);
        const QMenu* made = Find<QMenu>(frm, menu);
        // QApplication::font(widget) answers for the widget's class, so a theme with a separate
        // menu font still compares correctly.
        EXPECT_EQ(made->font(), QApplication::font(made));
    }
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->font().pixelSize(), 11);
}

TEST_F(MainWindowTest, ApplicationFontFollowsTheDesktopWhenItsThemeChanges) {
    TfrmMain& frm = Open();
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Puts a clearly different font in place, so that the final comparison can hold only if the
    // window has set the desktop's font itself.
    QFont previousTheme(QStringLiteral("Liberation Serif"));
    previousTheme.setPixelSize(20);
    QGuiApplication::setFont(previousTheme);

    QEvent themeChange(QEvent::ThemeChange);
    // Sent straight to the window, so the desktop's real theme need not change.
    QCoreApplication::sendEvent(&frm, &themeChange);

    EXPECT_EQ(QGuiApplication::font(), desktop);
}

// One measurement must give the label exactly the size its size hint asks for.
TEST(FitToTextTest, GivesTheSizeTheSizeHintAsksFor) {
    struct Case {
        const char* text;
        const char* family;
        int pixelSize;
        bool bold;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
    };
    // The rows vary what a measurement could get wrong: length, family, size, weight, alignment
    // and writing direction.
    const Case cases[] = {
        {"Loan", "Liberation Sans", 11, false, Qt::AlignLeft | Qt::AlignTop, Qt::LeftToRight},
        {"Increment Interest Rates By:", "Liberation Sans", 11, false, Qt::AlignLeft | Qt::AlignTop,
         Qt::LeftToRight},
        {"Total Amount Paid", "Liberation Sans", 13, true, Qt::AlignRight | Qt::AlignVCenter,
         Qt::LeftToRight},
        {"Months", "Liberation Serif", 20, false, Qt::AlignCenter, Qt::RightToLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLabel label(QString::fromUtf8(c.text));
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(c.pixelSize);
        font.setBold(c.bold);
        label.setFont(font);
        label.setAlignment(c.alignment);
        label.setLayoutDirection(c.direction);

        // Called after font, alignment and direction are set, since the size depends on them; a
        // later change would need another call.
        widgets::FitToText(label);

        EXPECT_EQ(label.size(), label.sizeHint());
    }
}
