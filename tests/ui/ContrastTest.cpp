// Every text colour the program fixes reads on the background it is drawn on,
// in a light and in a dark desktop palette (WCAG AA, 4.5:1).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <vector>

#include "FindChild.h"
#include "MainWindowFixture.h"
#include "ui/About.h"
#include "ui/Disclaim.h"
#include "ui/UrlLabel.h"
#include "widgets/Contrast.h"
#include "widgets/SpreadGrid.h"

namespace {

// Setting a role without naming a colour group sets it for active, inactive and disabled widgets
// alike; the roles not named here keep what a default-constructed QPalette holds.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The label is a borrowed pointer to a string literal, while the colours are copies, so a pair
// outlives the widget it was read from.
struct Pair {
    const char* what;
    QColor text;
    QColor background;
};

QColor WindowTextOf(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

// A widget with no background role of its own reports its parent's, so a label on a panel answers
// with the panel's role, looked up in the label's own palette.
QColor BackgroundOf(const QWidget& widget) {
    return widget.palette().color(widget.backgroundRole());
}

}  // namespace

TEST(ContrastTest, RatiosFollowWcag) {
    EXPECT_DOUBLE_EQ(widgets::ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(widgets::ContrastRatio(Qt::white, Qt::white), 1.0);
    // This grey falls just short of the 4.5 limit, which pins the formula close to the value where
    // it decides.
    EXPECT_NEAR(widgets::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(widgets::ContrastRatio(Qt::red, Qt::yellow), 3.72, 0.01);
    // A colour that reads already stays as it is.
    EXPECT_EQ(widgets::Readable(Qt::black, Qt::yellow), QColor(Qt::black));
    // Blue on white is about 8.6:1 (1.05 / 0.122), well over the limit, so it must come back
    // unchanged.
    EXPECT_EQ(widgets::Readable(QColor(0, 0, 255), Qt::white), QColor(0, 0, 255));
}

class FixedColours : public MainWindowTest {
protected:
    // The application palette outlives a test case, so it is reset here, after the base class has
    // finished, even when an expectation failed.
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(QPalette());
    }

    std::vector<Pair> MainWindowPairs() {
        TfrmMain& frm = Open();
        const SpreadGrid* grid = Find<SpreadGrid>(frm, "grdLS");
        const QStatusBar* status = Find<QStatusBar>(frm, "StatusBar1");
        std::vector<Pair> pairs = {{"status bar", WindowTextOf(*status), BackgroundOf(*status)}};
        // Column comes first. Spelling out std::pair once gives the list its element type; the
        // bare braces after it could not be deduced alone.
        for (const auto& [column, row] : {std::pair{4, 6}, {4, 1}, {1, 6}, {3, 5}})
            pairs.push_back(
                {"grid cell", grid->CellTextColor(column, row), grid->CellColor(column, row)});
        for (const char* name : {"edtLoan", "edtInterest", "edtTerm", "edtPayment"}) {
            const auto* field = Find<QLineEdit>(frm, name);
            pairs.push_back({name, field->palette().color(QPalette::Text),
                             field->palette().color(QPalette::Base)});
        }
        return pairs;
    }
};

TEST_F(FixedColours, ReadInALightAndADarkPalette) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::pair<const char*, QPalette> palettes[] = {{"light", fusion->standardPalette()},
                                                         {"dark", DarkPalette()}};
    for (const auto& [name, palette] : palettes) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        std::vector<Pair> pairs = MainWindowPairs();
        // The pairs hold their colours by value, so the window can go before they are judged, and
        // the next round opens one under its own palette.
        window.reset();
        const TAboutBox about;
        const TfrmDisclaim disclaimer;
        // The cast gives all six entries the one type that the braced list needs.
        for (const QLabel* label :
             {about.lblCopyright, about.lblRights, static_cast<QLabel*>(about.UrlLabel),
              disclaimer.Label1, disclaimer.Label2, disclaimer.Label3})
            pairs.push_back({"dialog label", WindowTextOf(*label), BackgroundOf(*label)});
        // A failed expectation does not end the loop, so one run reports every unreadable pair of
        // both palettes.
        for (const Pair& pair : pairs)
            EXPECT_GE(widgets::ContrastRatio(pair.text, pair.background),
                      widgets::kReadableContrast)
                << pair.what << ": " << pair.text.name().toStdString() << " on "
                << pair.background.name().toStdString();
    }
}
