#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "ErrorRecorder.h"
#include "FakeChartSource.h"
#include "TestApplication.h"
#include "print/PageView.h"
#include "print/Preview.h"
#include "print/Qrchart.h"

namespace {

// Letter paper is 816 pixels wide at 96 per inch.
constexpr double kPageWidth = 816;

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        chart.Printer().setPageSize(QPageSize(QPageSize::Letter));
        chart.SetPreviewHook([this] {
            ++previews;
            // Queued before ShowChart because that call blocks while the preview is open. The
            // timer fires once the preview's event loop runs, when the window is up.
            if (whileShown) QTimer::singleShot(0, [this] { RunWhileShown(); });
            preview.ShowChart(chart);
        });
    }

    // Runs the print command; `body` runs while the preview is on screen, and
    // the preview is closed afterwards if it is still open.
    void PrintCommand(std::function<void()> body) {
        // Kept in a member because the hook has no parameter for it. It is cleared after the
        // command, since the functions refer to local variables of the test that passed them.
        whileShown = std::move(body);
        chart.PrintCommand(source);
        whileShown = nullptr;
    }

    // The body may have closed the window itself, by Escape or by printing, so the click is made
    // only if it is still open. Without it the print command would keep waiting.
    void RunWhileShown() {
        whileShown();
        if (preview.isVisible()) preview.bbClose->click();
    }

    // Resizes the window so that the page area is exactly the given size.
    void SetPageArea(int width, int height) {
        // The button panel takes its height from the window, so it is added to get the wanted page
        // area. The ASSERT leaves this helper but not the calling test, which goes on after a
        // failure.
        preview.resize(width, height + preview.Panel1->height());
        ASSERT_EQ(preview.QRPreview1->FitArea(), QSize(width, height));
    }

    // The button of the zoom in force is disabled and the other two are enabled, so the three
    // flags also tell which zoom is active.
    void ExpectZoomButtons(bool zoomOut, bool zoom100, bool zoomIn) {
        EXPECT_EQ(preview.bbZoomOut->isEnabled(), zoomOut);
        EXPECT_EQ(preview.bbZoom100->isEnabled(), zoom100);
        EXPECT_EQ(preview.bbZoomIn->isEnabled(), zoomIn);
    }

    // Shared by the first opening and by a reopening, so that both are held to the same state:
    // fixed zoom at 100, hence the disabled 100% button, and no scrolling.
    void ExpectOpeningState() {
        EXPECT_EQ(preview.Label1->text(), QStringLiteral("Page 1 of 1"));
        EXPECT_FALSE(preview.bbPrev->isEnabled());
        EXPECT_FALSE(preview.bbNext->isEnabled());
        EXPECT_EQ(preview.QRPreview1->Zoom(), 100);
        EXPECT_EQ(preview.QRPreview1->Mode(), PageView::ZoomMode::Fixed);
        ExpectZoomButtons(true, false, true);
        EXPECT_EQ(preview.QRPreview1->PageNumber(), 1);
        EXPECT_EQ(preview.QRPreview1->HorzScrollPosition(), 0);
        EXPECT_EQ(preview.QRPreview1->VertScrollPosition(), 0);
    }

    // Members are destroyed in reverse order, so the preview goes before the chart and the source
    // it showed, and the recorder goes last.
    ErrorRecorder errors;
    FakeChartSource source{0};
    TQRPaymentChart chart;
    TfrmPreview preview;
    // Counts the calls of the hook, which lets a test prove that a command opened no preview.
    int previews = 0;
    std::function<void()> whileShown;
};

TEST_F(PreviewTest, OpensOnPageOneOfOneAtActualSizeOverTheAvailableScreen) {
    // The checks run in a callback. Without this flag the test would pass even if the preview had
    // not appeared and nothing had been checked.
    bool shown = false;
    PrintCommand([&] {
        shown = true;
        EXPECT_TRUE(preview.isModal());
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview - Tarnquist, 1.6.14"));
        ExpectOpeningState();
        EXPECT_EQ(preview.QRPreview1->PageCount(), 1);
        EXPECT_EQ(preview.frameGeometry(), preview.screen()->availableGeometry());
        EXPECT_EQ(preview.Panel1->height(), 30);
        // Placed from the right edge: Close is 66 wide and ends 10 pixels before it, and Print
        // ends 2 pixels before Close, since 144 = 76 + 2 + 66.
        EXPECT_EQ(preview.bbClose->geometry(), QRect(preview.width() - 76, 3, 66, 25));
        EXPECT_EQ(preview.bbPrint->geometry(), QRect(preview.width() - 144, 3, 66, 25));
        EXPECT_EQ(preview.Label1->pos(), QPoint(15, 8));
        EXPECT_TRUE(preview.Label1->font().bold());
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(preview.isVisible());
    // Closing the preview discards the prepared page.
    EXPECT_EQ(chart.PageCount(), 0);
}

TEST_F(PreviewTest, ButtonsCarryTheirCaptionsHintsPicturesAndPlaces) {
    struct Button {
        QToolButton* button;
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    // Print and Close have no fixed place, as theirs depends on the window's width; the empty
    // rectangle leaves them out of the geometry check.
    const Button buttons[] = {
        {preview.bbPrev, {115, 3, 39, 25}, "", "Display previous page"},
        {preview.bbNext, {155, 3, 39, 25}, "", "Display next page"},
        {preview.bbZoomOut, {241, 3, 84, 25}, " Zoom &Out", "Displays full page in window"},
        {preview.bbZoom100, {326, 3, 84, 25}, " &100%", "Displays page at actual size"},
        {preview.bbZoomIn, {411, 3, 84, 25}, " Zoom &In", "Fits width of page into window"},
        {preview.bbPrint, {}, " &Print", "Print the document"},
        {preview.bbClose, {}, " &Close", "Close Print Preview"},
    };
    for (const Button& expected : buttons) {
        if (!expected.geometry.isNull()) {
            EXPECT_EQ(expected.button->geometry(), expected.geometry) << expected.hint;
        }
        EXPECT_EQ(expected.button->text(), QLatin1String(expected.caption));
        EXPECT_EQ(expected.button->toolTip(), QLatin1String(expected.hint));
        EXPECT_FALSE(expected.button->icon().isNull()) << expected.hint;
        // Buttons that take no focus leave the keyboard to the page view when they are clicked.
        EXPECT_EQ(expected.button->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(PreviewTest, ZoomButtonsFitThePageOrItsWidthAndDisableThemselves) {
    PrintCommand([&] {
        // In this area the height is the tighter limit, 660 / 1056 = 0.625 against 700 / 816 =
        // 0.858, so a fit that looked at the width alone would give a different zoom.
        SetPageArea(700, 660);
        preview.bbZoomOut->click();
        // 95 x min(700 / 816, 660 / 1056) = 59.375
        EXPECT_EQ(preview.QRPreview1->Zoom(), 59);
        ExpectZoomButtons(false, true, true);

        preview.bbZoomIn->click();
        // 98 x 700 / 816 = 84.07
        EXPECT_EQ(preview.QRPreview1->Zoom(), 84);
        ExpectZoomButtons(true, true, false);

        preview.bbZoom100->click();
        EXPECT_EQ(preview.QRPreview1->Zoom(), 100);
        ExpectZoomButtons(true, false, true);
    });
}

TEST_F(PreviewTest, AFitIsKeptWhenTheWindowIsResizedAndActualSizeStays) {
    PrintCommand([&] {
        SetPageArea(700, 660);
        preview.bbZoomOut->click();
        // The result just below 45 tells rounding from truncation, which would give 44.
        SetPageArea(400, 500);
        // 95 x min(400 / 816, 500 / 1056) = 44.98
        EXPECT_EQ(preview.QRPreview1->Zoom(), 45);

        preview.bbZoomIn->click();
        SetPageArea(1000, 500);
        // Comes to 120, so a fit to the width may enlarge the page beyond its actual size.
        EXPECT_EQ(preview.QRPreview1->Zoom(), qRound(98 * 1000 / kPageWidth));

        // Actual size is a fixed zoom, so the resize that follows must not fit the page again.
        preview.bbZoom100->click();
        SetPageArea(500, 300);
        EXPECT_EQ(preview.QRPreview1->Zoom(), 100);
    });
}

TEST_F(PreviewTest, PagingKeysDoNothingHarmfulOnTheOnlyPage) {
    PrintCommand([&] {
        // With a single page there is nowhere to go: none of these keys, with or without Ctrl and
        // Shift, may close the window, change the page label or scroll the view.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_PageUp, Qt::ControlModifier},
            {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier},
        };
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(preview.QRPreview1, key, modifiers);
            EXPECT_TRUE(preview.isVisible());
            EXPECT_EQ(preview.Label1->text(), QStringLiteral("Page 1 of 1")) << key;
            EXPECT_EQ(preview.QRPreview1->PageNumber(), 1);
            EXPECT_FALSE(preview.bbPrev->isEnabled()) << key;
            EXPECT_FALSE(preview.bbNext->isEnabled()) << key;
            EXPECT_EQ(preview.QRPreview1->VertScrollPosition(), 0) << key;
        }
    });
}

TEST_F(PreviewTest, ArrowKeysScrollBy50PixelsWithinTheScrollRange) {
    PrintCommand([&] {
        // Smaller than the 816 by 1056 page at 100%, so the view can scroll in both directions.
        SetPageArea(500, 400);
        PageView* view = preview.QRPreview1;
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->HorzScrollPosition(), 50);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->VertScrollPosition(), 100);
        QTest::keyClick(view, Qt::Key_Up);
        EXPECT_EQ(view->VertScrollPosition(), 50);
        QTest::keyClick(view, Qt::Key_Left);
        // The first press goes back from 50 to 0 and this one must stay at 0.
        QTest::keyClick(view, Qt::Key_Left);
        EXPECT_EQ(view->HorzScrollPosition(), 0);
        // 40 steps of 50 are 2000 pixels, more than the page's whole height, so the position has
        // to stop at the end of the range.
        for (int i = 0; i < 40; ++i) QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(view->VertScrollPosition(), view->verticalScrollBar()->maximum());
        // Guards the line above, which would also hold for a view that cannot scroll at all.
        EXPECT_GT(view->VertScrollPosition(), 0);
    });
}

TEST_F(PreviewTest, ReopeningStartsAtPageOneTopLeftAndActualSize) {
    PrintCommand([&] {
        SetPageArea(500, 400);
        // Fitting a width of 500 gives 98 x 500 / 816, about 60 percent. The page is then some 634
        // pixels high, still more than 400, so Down can scroll.
        preview.bbZoomIn->click();
        QTest::keyClick(preview.QRPreview1, Qt::Key_Down);
        QTest::keyClick(preview.QRPreview1, Qt::Key_Right);
        // Makes sure that the first session leaves a changed state behind; otherwise the reopening
        // would have nothing to reset.
        EXPECT_GT(preview.QRPreview1->VertScrollPosition(), 0);
    });
    bool shownAgain = false;
    PrintCommand([&] {
        shownAgain = true;
        ExpectOpeningState();
    });
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(previews, 2);
}

TEST_F(PreviewTest, EscapeClosesThroughTheSameReset) {
    PrintCommand([&] {
        SetPageArea(500, 400);
        QTest::keyClick(preview.QRPreview1, Qt::Key_Down);
        QTest::keyClick(preview.QRPreview1, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
        // The position is already back while the window is closed, so the reset belongs to closing
        // and not to the next opening.
        EXPECT_EQ(preview.QRPreview1->VertScrollPosition(), 0);
    });
}

TEST_F(PreviewTest, CancelWhilePreparingOpensNoPreview) {
    // The chart reads the spread for its header and for each of the grid's rows.
    ASSERT_TRUE(chart.Prepare(source));
    // The first preparation served to count the reads and must not leave a page behind for the
    // check at the end.
    chart.DiscardPages();
    // Takes the count and sets the counter back to zero in one step, so that the real run is
    // counted from the start.
    const int readsOfAWholeChart = std::exchange(source.spreadReads, 0);
    ASSERT_GT(readsOfAWholeChart, 12);

    QString caption;
    QString label;
    source.onSpreadRead = [&] {
        // Equality lets the click be queued once, eight reads before the end. That is late enough
        // for the preparation to be under way and early enough to leave work that the cancelling
        // can save.
        if (source.spreadReads != readsOfAWholeChart - 8) return;
        // The user presses Cancel; the click is handled while the chart is prepared.
        QTimer::singleShot(0, [&] {
            // The chart creates the progress dialog itself, so it is searched for among the
            // application's windows; other windows and hidden dialogs are passed over.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(window);
                if (!progress || !progress->isVisible()) continue;
                caption = progress->windowTitle();
                label = progress->labelText();
                // The dialog's push button is its Cancel button.
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
    };
    PrintCommand([] { ADD_FAILURE() << "the preview opened"; });
    EXPECT_EQ(caption, QStringLiteral("Preparing Page"));
    EXPECT_EQ(label, QStringLiteral("Preparing report of Results"));
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(chart.PageCount(), 0);
    // Fewer reads than for a whole chart show that the preparation stopped midway, not that a
    // finished page was thrown away.
    EXPECT_LT(source.spreadReads, readsOfAWholeChart);

    // The next print command prepares afresh and shows the preview.
    source.onSpreadRead = nullptr;
    // The empty body is enough: RunWhileShown closes the preview, and the count below shows that
    // it opened.
    PrintCommand([] {});
    EXPECT_EQ(previews, 1);
}

// On a machine without a printer, Print asks for a PDF file each time.
class PrintWithoutPrinterTest : public PreviewTest {
protected:
    void SetUp() override {
        // With a printer installed Print would not ask for a file. Skipping in SetUp keeps the
        // test body from running, so nothing is sent to that printer.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            GTEST_SKIP() << "a printer is installed";
        }
        ASSERT_TRUE(dir.isValid());
        PreviewTest::SetUp();
        // Answers in place of the file dialog, which would wait for a user. It also checks that
        // the question belongs to the preview window.
        chart.SetFileNameChooser([this](QWidget* parent) {
            ++fileQuestions;
            EXPECT_EQ(parent, &preview);
            return chosenFile;
        });
    }

    QTemporaryDir dir;
    // What the chooser answers; an empty name stands for a question the user cancelled.
    QString chosenFile;
    int fileQuestions = 0;
};

TEST_F(PrintWithoutPrinterTest, PrintWritesTheChosenFileAndClosesThePreview) {
    chosenFile = dir.filePath(QStringLiteral("first.pdf"));
    PrintCommand([&] {
        QTest::mouseClick(preview.bbPrint, Qt::LeftButton);
        EXPECT_FALSE(preview.isVisible());
        // No override cursor may remain, or the whole application would go on showing it after the
        // print.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(fileQuestions, 1);
    QFile first(chosenFile);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.read(5).startsWith("%PDF"));

    // The file served that print only: the next one asks again.
    chosenFile = dir.filePath(QStringLiteral("second.pdf"));
    PrintCommand([&] { QTest::mouseClick(preview.bbPrint, Qt::LeftButton); });
    EXPECT_EQ(fileQuestions, 2);
    EXPECT_TRUE(QFile::exists(chosenFile));
    EXPECT_EQ(previews, 2);
}

TEST_F(PrintWithoutPrinterTest, NoFileChosenPrintsNothingAndKeepsThePreviewOpen) {
    // An empty answer must leave everything as it was: no file, no changed cursor and the preview
    // still open for another try.
    chosenFile.clear();
    PrintCommand([&] {
        QTest::mouseClick(preview.bbPrint, Qt::LeftButton);
        EXPECT_TRUE(preview.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(fileQuestions, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PrintWithoutPrinterTest, AFailedPrintRestoresTheCursorKeepsTheWindowAndReportsTheError) {
    // The temporary directory exists but this folder in it does not, so the file cannot be
    // created.
    chosenFile = dir.filePath(QStringLiteral("missing-folder/chart.pdf"));
    // The list is shared by the whole test program, so entries from earlier tests are removed
    // first.
    TestApplication::Escaped().clear();
    PrintCommand([&] {
        QTest::mouseClick(preview.bbPrint, Qt::LeftButton);
        EXPECT_TRUE(preview.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(preview.Label1->text(), QStringLiteral("Page 1 of 1"));
    });
    // The print command reports to the application's handler; nothing goes through Qt.
    EXPECT_TRUE(TestApplication::Escaped().empty());
    // ASSERT, because there must be a message before the last one is taken.
    ASSERT_EQ(errors.Errors().size(), 1u);
    const QString error = errors.TakeLastMessage();
    EXPECT_TRUE(error.contains(chosenFile));
    EXPECT_TRUE(error.contains(QStringLiteral("No such file or directory"))) << error.toStdString();
}

TEST_F(PreviewTest, PrinterSetupChoiceServesEveryLaterPreparation) {
    QPrinter* seen = nullptr;
    chart.SetPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        seen = &printer;
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    chart.PrinterSetupCommand(nullptr);
    // The dialog works on the chart's own printer and not on a copy, which is why the paper set
    // there is still in force at the next preparation.
    EXPECT_EQ(seen, &chart.Printer());
    // Two rounds, because closing the first preview discards its page; the second has to be
    // prepared with A4 again.
    for (int i = 0; i < 2; ++i) {
        PrintCommand([&] {
            EXPECT_EQ(chart.PageSize().toSize(), QSize(793, 1123));
            preview.bbZoomOut->click();
            const QSize area = preview.QRPreview1->FitArea();
            // The window fills the available screen here, so the expected zoom is worked out from
            // the actual page area instead of a fixed number.
            EXPECT_EQ(preview.QRPreview1->Zoom(),
                      qRound(95 * std::min(area.width() / 793.0, area.height() / 1123.0)));
        });
    }
    EXPECT_EQ(previews, 2);
}

// The setup dialog only chooses the printer, so its accept button says OK, not
// Print; it blocks the window it was opened from and nothing else.
TEST_F(PreviewTest, PrinterSetupIsASetupDialogModalToItsWindow) {
    QWidget owner;
    owner.show();
    QString title;
    QString accept;
    // Starts with a value other than the expected one, so the test fails if the timer's function
    // finds no dialog.
    Qt::WindowModality modality = Qt::NonModal;
    // Queued before the command because the dialog blocks it. The findings are copied into local
    // variables, as the dialog may be gone when the command returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        modality = dialog->windowModality();
        // If the dialog has no such button box or button, `accept` stays empty and the comparison
        // at the end reports it.
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) accept = ok->text();
        // Ends the dialog without a choice so that the command below can return.
        dialog->reject();
    });
    chart.PrinterSetupCommand(&owner);
    EXPECT_EQ(title, QStringLiteral("Print Setup"));
    EXPECT_EQ(accept, QStringLiteral("OK"));
    EXPECT_EQ(modality, Qt::WindowModal);
}

}  // namespace
