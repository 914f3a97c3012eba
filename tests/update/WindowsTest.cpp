/*
 * Exercises the update windows and the save dialog through the widgets a user would see, finding
 * labels, buttons and bars with findChild instead of through accessors. The progress and wait
 * windows share one contract: a request to cancel is only signalled, and the window stays open
 * until its owner acts. The save dialog blocks its caller, so its test arranges the answer first
 * and then opens the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Fonts.h"
#include "ModalWatcher.h"
#include "QtPrinters.h"
#include "WindowWatcher.h"
#include "update/QtUpdatePrompter.h"
#include "update/ReadMe.h"
#include "update/WaitWindow.h"
#include "update/WebDlProgress.h"

namespace {

QFont UIFont() {
    return ArialFont(11);
}

// Relies on the order in which the labels were created: index 0 is the heading and index 1 the
// byte count. A label added before the count would break every test that reads it here.
QString BytesText(const TWebDlProgress& window) {
    return window.findChildren<QLabel*>().at(1)->text();
}

TEST(DownloadProgress, CountsBytesInGroupsAndNeverMovesBack) {
    TWebDlProgress window(UIFont());
    const QProgressBar& bar = *window.findChild<QProgressBar*>();
    EXPECT_EQ(window.windowTitle(), "Download Progress");
    EXPECT_EQ(window.findChildren<QLabel*>().at(0)->text(), "Downloading Update");
    EXPECT_EQ(window.findChild<QPushButton*>()->text(), "&Cancel");
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);

    // The steps run in order on one window, so each expected bar value depends on those before it.
    // 999 of 1,000 is 99.9 percent, cut down to 99; the next two come to 61 and 75 percent, yet
    // the bar must hold 99 while the text still follows the new numbers.
    const struct {
        qint64 received;
        qint64 total;
        const char* text;
        int bar;
    } steps[] = {
        {999, 1000, "999 of 1,000 bytes received.", 99},
        {1234567, 2000000, "1,234,567 of 2,000,000 bytes received.", 99},
        {1500000, 2000000, "1,500,000 of 2,000,000 bytes received.", 99},
    };
    for (const auto& step : steps) {
        window.ShowProgress(step.received, step.total);
        EXPECT_EQ(BytesText(window), step.text);
        EXPECT_EQ(bar.value(), step.bar) << step.text;
    }

    // A second window is needed because the first is already at 99 and could not show 25 for 10 of
    // 40 bytes.
    TWebDlProgress fresh(UIFont());
    fresh.ShowProgress(10, 40);
    EXPECT_EQ(fresh.findChild<QProgressBar*>()->value(), 25);
    fresh.ShowProgress(40, 40);
    EXPECT_EQ(fresh.findChild<QProgressBar*>()->value(), 100);
}

TEST(DownloadProgress, UnannouncedSizeShowsABusyBarAndTheCount) {
    TWebDlProgress window(UIFont());
    const QProgressBar& bar = *window.findChild<QProgressBar*>();
    // A total of -1 means the size is unknown. The bar then gets the range 0 to 0, which Qt draws
    // as a busy indicator, and the text leaves out the total.
    window.ShowProgress(12, -1);
    EXPECT_EQ(BytesText(window), "12 bytes received.");
    window.ShowProgress(1234567, -1);
    EXPECT_EQ(BytesText(window), "1,234,567 bytes received.");
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 0);
}

TEST(DownloadProgress, EscapeAsksToCancelButLeavesTheWindowOpen) {
    TWebDlProgress window(UIFont());
    int cancels = 0;
    QObject::connect(&window, &TWebDlProgress::CancelRequested, [&] { ++cancels; });
    window.show();
    // QDialog routes Escape to reject(), so this call stands in for the key. Together with the
    // button click it makes two requests.
    window.reject();
    window.findChild<QPushButton*>()->click();
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(window.isVisible());
}

TEST(WaitWindow, CannotBeClosedByTheUser) {
    TWaitWindow window(QStringLiteral("Checking For Update..."), UIFont());
    window.show();
    window.reject();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Please Wait");
    EXPECT_EQ(window.findChild<QLabel*>()->text(), "Checking For Update...");
    EXPECT_TRUE(window.isModal());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(WaitWindow, CancelButtonAndEscapeAskToCancelButLeaveTheWindowOpen) {
    TWaitWindow window(QStringLiteral("Checking For Update..."), UIFont());
    int cancels = 0;
    QObject::connect(&window, &TWaitWindow::CancelRequested, [&] { ++cancels; });
    window.show();
    auto* cancel = window.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "&Cancel");

    cancel->click();
    // Sends a real key event, so the dialog's own key handling is covered too; the count of 2 is
    // one from the button and one from here.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(window.isVisible());
}

TEST(ReadMeWindow, ShowsPlainTextOnFourFifthsOfTheScreen) {
    // The tags show that the text is not parsed: read as HTML, they would be missing from
    // toPlainText().
    TReadMe window(QStringLiteral("<b>bold?</b>\nline two"), UIFont());
    const QPlainTextEdit& memo = *window.findChild<QPlainTextEdit*>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    EXPECT_EQ(window.windowTitle(), "Read Me");
    EXPECT_EQ(window.size(), screen.size() * 4 / 5);
    EXPECT_EQ(memo.toPlainText(), "<b>bold?</b>\nline two");
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.findChild<QPushButton*>()->text(), "&Ok");
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Answers the save dialog the way a user does: picks a filter and types a name.
void AnswerSaveDialog(int filterIndex, const QString& name, QString* proposed,
                      QStringList* filters) {
    // The lambda copies the two pointers, so the strings they point to must outlive the dialog.
    AnswerNextModal<QFileDialog>([=](QFileDialog& dialog) {
        *filters = dialog.nameFilters();
        // These object names belong to the widgets of Qt's own file dialog; a native platform
        // dialog has no such children to find.
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        *proposed = fileName->text();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Counts down from the first filter, so index 2 takes two presses. Key presses make the
        // combo box emit activated, as a user's choice does; setting the index from code would
        // not.
        for (int step = 0; step < filterIndex; ++step) QTest::keyClick(types, Qt::Key_Down);
        fileName->setText(name);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

TEST(SaveDialog, OffersTheThreeFiltersAndAppendsTheChosenExtension) {
    QTemporaryDir folder;
    const struct {
        int filterIndex;
        update::SaveFilter filter;
        const char* saved;
    } cases[] = {
        {0, update::SaveFilter::Application, "update.EXE"},
        {1, update::SaveFilter::Zipped, "update.ZIP"},
        {2, update::SaveFilter::AllFiles, "update"},
    };
    for (const auto& choice : cases) {
        QString proposed;
        QStringList filters;
        AnswerSaveDialog(choice.filterIndex, folder.filePath("update"), &proposed, &filters);
        // Blocks until the dialog closes, which is why the answer has to be set up beforehand.
        const auto result =
            QtUpdatePrompter().ChooseSaveFile(QStringLiteral("tq-1.6.15.exe"), true);

        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(proposed, "tq-1.6.15.exe");
        EXPECT_EQ(filters,
                  (QStringList{"Application (*.EXE)", "Zipped File (*.ZIP)", "All Files (*.*)"}));
        EXPECT_EQ(result->filter, choice.filter);
        EXPECT_EQ(result->path, folder.filePath(choice.saved));
    }
}

}  // namespace
