// The two kinds of numeric field: keystrokes, what focus does to the text, the
// value taken on leaving, and the order of their events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "MainWindowFixture.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"

namespace {

// A field in a window of its own with a second control to move the focus to.
template <class Field>
class FieldHost {
public:
    // The constructor's own arguments go first and the host window is added as the parent, so
    // FieldHost<FixedPointEdit>(3, kUs) builds FixedPointEdit(3, kUs, &window). The parent deletes
    // both controls, so the raw pointers need no cleanup.
    template <class... Args>
    explicit FieldHost(Args... args)
        : field(new Field(args..., &window)), other(new QLineEdit(&window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus starts on the second control, so that Enter() causes a real change of focus and
        // the field first shows its unfocused text.
        other->setFocus(Qt::OtherFocusReason);
    }

    void Enter() { field->setFocus(Qt::TabFocusReason); }
    void Leave() { other->setFocus(Qt::TabFocusReason); }
    // Delete empties the field before typing, so an empty `text` leaves it empty instead of
    // keeping the selected old text. The characters go in as key presses and so pass the field's
    // own key rules, and the field still has the focus at the end.
    void TypeAfterSelectingAll(const QString& text) {
        Enter();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Declared before the two pointers because members are built in this order and both controls
    // need the window as their parent.
    QWidget window;
    Field* field;
    QLineEdit* other;
};

const engine::RegionalSettings kUs = engine::RegionalSettings::UnitedStates();

}  // namespace

TEST(CurrencyEditTest, ShowsCurrencyAndThePlainNumberWhileFocused) {
    FieldHost<CurrencyEdit> host(kUs);
    host.field->SetValue(100000);
    EXPECT_EQ(host.field->text(), "$100,000.00");
    host.Enter();
    EXPECT_EQ(host.field->text(), "100,000.00");
    host.Leave();
    EXPECT_EQ(host.field->text(), "$100,000.00");
    host.field->SetValue(-2000);
    EXPECT_EQ(host.field->text(), "($2,000.00)");
}

TEST(CurrencyEditTest, TextReadOnLeaving) {
    struct Case {
        const char* typed;
        long double value;
        const char* shown;
    };
    const Case cases[] = {
        {"1,2,3", 123, "$123.00"},    // thousands separators are dropped
        {"250-", -250, "($250.00)"},  // a minus at the end means negative
        {"-75.5", -75.5L, "($75.50)"},
        {"12-34", 1234, "$1,234.00"},  // a minus inside is dropped
        {"", 0, "$0.00"},              // nothing is zero
        {"999999999.99", 999999999.99L, "$999,999,999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldHost<CurrencyEdit> host(kUs);
        // A start value that no case expects shows that the result was read from the typed text,
        // also where nothing was typed.
        host.field->SetValue(5);
        host.TypeAfterSelectingAll(c.typed);
        // The spy starts after the typing, so it counts just what leaving the field raises.
        QSignalSpy exits(host.field, &NumericEdit::Exit);
        host.Leave();
        EXPECT_EQ(exits.count(), 1);
        // The expected value is rounded to double first. Where long double is wider, -75.5 is the
        // same in both, but 999999999.99 is not and would compare unequal.
        EXPECT_EQ(host.field->Value(), static_cast<long double>(static_cast<double>(c.value)));
        EXPECT_EQ(host.field->text(), c.shown);
        EXPECT_EQ(QApplication::focusWidget(), host.other);
    }
}

TEST(CurrencyEditTest, KeysOutsideTheRulesAreRefused) {
    FieldHost<CurrencyEdit> host(kUs);
    // The letter, the dollar sign, the second point, the second minus and the space are refused,
    // which leaves 12.34-56. A minus in the middle may be typed; it is dropped when the text is
    // read.
    host.TypeAfterSelectingAll("1a$2.3.4--5 6");
    EXPECT_EQ(host.field->text(), "12.34-56");
    // Sixteen digits are typed and the first twelve stay.
    host.TypeAfterSelectingAll("1234567890123456");
    EXPECT_EQ(host.field->text(), "123456789012");
}

// Bad text keeps the old value, raises the exit event and takes the focus back.
TEST(CurrencyEditTest, TextThatDoesNotReadKeepsTheValueAndRefocuses) {
    FieldHost<CurrencyEdit> host(kUs);
    host.field->SetValue(4321);
    // A lone point passes the key rules but is no number, so the failure comes on leaving and not
    // while typing.
    host.TypeAfterSelectingAll(".");
    QSignalSpy exits(host.field, &NumericEdit::Exit);
    host.Leave();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(host.field->Value(), 4321);
    EXPECT_EQ(QApplication::focusWidget(), host.field);
    // The field has the focus again, so the old value shows without the currency sign.
    EXPECT_EQ(host.field->text(), "4,321.00");
}

// Passing through a field without typing takes what it shows: the digits
// hidden behind the two decimals are not calculated with.
TEST(CurrencyEditTest, LeavingUneditedTakesTheShownDigits) {
    FieldHost<CurrencyEdit> host(kUs);
    host.field->SetValue(786.70041234L);
    host.Enter();
    EXPECT_EQ(host.field->text(), "786.70");
    host.Leave();
    // The text 786.70 was read back, so the digits 0.00041234 are gone from the value too.
    EXPECT_EQ(host.field->Value(), static_cast<long double>(786.7));
}

TEST(CurrencyEditTest, AnotherWindowTakingTheFocusIsNotLeaving) {
    FieldHost<CurrencyEdit> host(kUs);
    host.TypeAfterSelectingAll("42");
    QSignalSpy exits(host.field, &NumericEdit::Exit);
    // The focus goes to another window and not to another control of the same one. The text must
    // stay the raw 42 and no exit may be raised until Leave() moves the focus inside the window.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&host.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(host.field->text(), "42");
    host.Leave();
    EXPECT_EQ(host.field->Value(), 42);
}

TEST(FixedPointEditTest, OnlyDigitsAndTheDecimalMark) {
    FieldHost<FixedPointEdit> host(3, kUs);
    // The first constructor argument is the number of decimals. With three, the minus, the letter
    // and the comma are refused; with none, as below, the point is refused as well and 3.6-0
    // becomes 360.
    host.TypeAfterSelectingAll("-8a,7");
    EXPECT_EQ(host.field->text(), "87");
    FieldHost<FixedPointEdit> whole(0, kUs);
    whole.TypeAfterSelectingAll("3.6-0");
    EXPECT_EQ(whole.field->text(), "360");
}

TEST(FixedPointEditTest, DecimalMarkMovesTheCaretToTheDecimals) {
    FieldHost<FixedPointEdit> host(3, kUs);
    host.field->SetValue(8.75);
    host.Enter();
    host.field->setCursorPosition(0);
    // From 8.750 with the caret in front, 1 gives 18.750, the point moves the caret behind the
    // existing mark, and 2 gives 18.2750. Leaving then brings the text back to three decimals.
    QTest::keyClicks(host.field, "1.2");
    EXPECT_EQ(host.field->text(), "18.2750");
    host.Leave();
    EXPECT_EQ(host.field->text(), "18.275");
    EXPECT_EQ(host.field->Value(), static_cast<long double>(18.275));
    // Without a mark in the text, typing it puts one in.
    host.TypeAfterSelectingAll("7.5");
    host.Leave();
    EXPECT_EQ(host.field->text(), "7.500");
}

TEST(FixedPointEditTest, EnterAndEscapeGoToTheWindow) {
    FieldHost<FixedPointEdit> host(0, kUs);
    host.Enter();
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // The event is built by hand because its accepted flag is what counts: a key the field
        // ignores goes on to the parent, where a dialog can use it for its default or cancel
        // button.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(host.field, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(host.field->text(), "0");
}

TEST(FixedPointEditTest, InvalidEntryComesBeforeExitOnlyOutsideTheRange) {
    struct Case {
        const char* typed;
        bool invalid;
    };
    for (const Case c :
         {Case{"0", true}, Case{"1000", true}, Case{"1", false}, Case{"999", false}}) {
        SCOPED_TRACE(c.typed);
        FieldHost<FixedPointEdit> host(0, kUs);
        // Both ends belong to the range: 1 and 999 raise no InvalidEntry, while 0 and 1000 do.
        host.field->SetRange(1, 999);
        // One list takes both events, since two separate counts would not show which came first.
        QStringList events;
        QObject::connect(host.field, &FixedPointEdit::InvalidEntry, [&] { events << "invalid"; });
        QObject::connect(host.field, &NumericEdit::Exit, [&] { events << "exit"; });
        host.TypeAfterSelectingAll(c.typed);
        host.Leave();
        EXPECT_EQ(events, c.invalid ? QStringList({"invalid", "exit"}) : QStringList({"exit"}));
    }
}

TEST(FixedPointEditTest, NoRangeMeansNoInvalidEntry) {
    FieldHost<FixedPointEdit> host(3, kUs);
    QSignalSpy invalid(host.field, &FixedPointEdit::InvalidEntry);
    // Zero is outside the range of the test above, but here SetRange was not called.
    host.TypeAfterSelectingAll("0");
    host.Leave();
    EXPECT_EQ(invalid.count(), 0);
}

TEST(FixedPointEditTest, EmptyTextIsNotANumber) {
    FieldHost<FixedPointEdit> host(3, kUs);
    host.TypeAfterSelectingAll("");
    QTest::keyClick(host.field, Qt::Key_Backspace);
    // Value() throws while the field still has the focus. The currency field differs: there,
    // leaving an empty text gives zero.
    EXPECT_THROW(host.field->Value(), engine::ConversionError);
}
