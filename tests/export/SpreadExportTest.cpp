#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>

#include "MainWindowFixture.h"
#include "ProgramRun.h"
#include "export/SaveFile.h"
#include "export/SpreadTexts.h"
#include "ui/SpreadExport.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"

using testing::HasSubstr;

namespace {

// Inputs away from the defaults, and steps away from the first ones.
const QByteArray kSettings = "[LastValues]\nLoan=250000\nInterest=6.125\nTerm=240\nPayment=1650\n";
const QStringList kArguments = {
    "--loan",      "250000", "--rate",      "6.125", "--months",       "240", "--payment", "1650",
    "--loan-step", "2500",   "--rate-step", "1/8",   "--payment-step", "25"};

struct ModeCase {
    int mode;
    const char* name;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

class SpreadOut : public MainWindowTest {
protected:
    // The window with the inputs of kSettings and kArguments, calculating `mode`.
    TfrmMain& OpenInMode(int mode) {
        WriteFile(QStringLiteral("Vornix.Ini"), kSettings);
        TfrmMain& frm = Open();
        // The first calculation has replaced the payment from the file.
        Find<CurrencyEdit>(frm, "edtPayment")->SetValue(1650);
        Find<RadioGroup>(frm, "rgLoan")->SetItemIndex(5);
        Find<RadioGroup>(frm, "rgInterest")->SetItemIndex(0);
        Find<RadioGroup>(frm, "rgPayments")->SetItemIndex(1);
        if (mode == 0)
            frm.ChooseTarnquist();
        else
            Find<RadioGroup>(frm, "rgCalculate")->Button(mode)->click();
        return frm;
    }

    std::string WindowRows() const {
        std::string rows;
        for (int row = 0; row < engine::kRows; ++row) {
            for (int column = 0; column < engine::kColumns; ++column) {
                if (column > 0) rows += '\t';
                rows += Cell(column, row).trimmed().toStdString();
            }
            rows += '\n';
        }
        return rows;
    }

    std::string Summary(const QLineEdit* calculated, const char* label) const {
        return std::string(label) + '\t' + calculated->text().toStdString() +
               "\nTotal Amount Paid\t" +
               Find<CurrencyEdit>(*window, "edtTotalPaid")->text().toStdString() +
               "\nInterest Paid\t" +
               Find<CurrencyEdit>(*window, "edtInterestPaid")->text().toStdString() + '\n';
    }

    QString TempPath(const QString& name) const { return folder.filePath(name); }
};

class EveryMode : public SpreadOut, public testing::WithParamInterface<ModeCase> {};

TEST_P(EveryMode, TheCommandLinePrintsTheWindowsTexts) {
    const ModeCase& c = GetParam();
    TfrmMain& frm = OpenInMode(c.mode);
    ASSERT_TRUE(PrintingEnabled());
    const QLineEdit* calculated[] = {
        Find<CurrencyEdit>(frm, "edtPayment"), Find<CurrencyEdit>(frm, "edtLoan"),
        Find<FixedPointEdit>(frm, "edtInterest"), Find<FixedPointEdit>(frm, "edtTerm")};
    const char* labels[] = {"Payment", "Loan", "Rate", "Months"};

    const ProgramRun run = RunProgram(QStringList{"--spread", "--mode", c.name} + kArguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, WindowRows() + '\n' + Summary(calculated[c.mode], labels[c.mode]));
}

TEST_P(EveryMode, TheExportedFileIsTheCommandLinesCsv) {
    const ModeCase& c = GetParam();
    OpenInMode(c.mode);
    const QString path = TempPath(QStringLiteral("spread.csv"));
    ASSERT_TRUE(Exporter()->ExportSpreadTo(path));
    EXPECT_TRUE(messages.empty());

    const ProgramRun run =
        RunProgram(QStringList{"--spread", "--csv", "--mode", c.name} + kArguments);
    ASSERT_EQ(run.status, 0) << run.err;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), run.out);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode,
                         testing::Values(ModeCase{0, "payment"}, ModeCase{1, "loan"},
                                         ModeCase{2, "rate"}, ModeCase{3, "term"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpreadOut, TheExportedFileUsesPlainNumbersWhateverTheLocale) {
    engine::RegionalSettings german;
    german.decimalSeparator = ',';
    german.thousandSeparator = '.';
    german.currencySymbol = "EUR";
    german.positiveCurrencyFormat = 3;
    german.negativeCurrencyFormat = 8;
    Open(german);
    ASSERT_EQ(Cell(4, 6), QStringLiteral(" 786,70 EUR"));
    const QString path = TempPath(QStringLiteral("spread.csv"));
    ASSERT_TRUE(Exporter()->ExportSpreadTo(path));

    const ProgramRun run = RunProgram({"--spread", "--csv"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), run.out);
    EXPECT_THAT(run.out, testing::StartsWith("mode=payment,loan=100000.00,rate=8.750,months=360,"
                                             "loan-step=1000,rate-step=1/2,,\r\n"
                                             "Loan / Rate,7.250,7.750,8.250,8.750,9.250,9.750,"
                                             "10.250\r\n95000.00,648.07,"));
}

TEST_F(SpreadOut, CtrlCInTheGridPutsTheGridOnTheClipboardAsTextAndTable) {
    TfrmMain& frm = OpenInMode(2);
    QGuiApplication::clipboard()->clear();
    Find<SpreadGrid>(frm, "grdLS")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Find<SpreadGrid>(frm, "grdLS"), Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), WindowRows());
    EXPECT_THAT(data->text().toStdString(),
                testing::StartsWith("Loan / Pmt\t$1,575.00\t$1,600.00\t$1,625.00\t$1,650.00\t"));
    ASSERT_TRUE(data->hasHtml());
    const std::string html = data->html().toStdString();
    EXPECT_THAT(html, HasSubstr("<tr><th>Loan / Pmt</th><th>$1,575.00</th>"));
    EXPECT_THAT(html, HasSubstr("<th>$237,500</th><td>"));
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 14);
    EXPECT_THAT(html, HasSubstr("<td>" + Cell(4, 6).trimmed().toStdString() + "</td>"));
}

namespace {

QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) items << action->text();
    return items;
}

void RightClick(QWidget* place) {
    const QPoint inside(100, 100);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, place->mapToGlobal(inside));
    QApplication::sendEvent(place, &click);
}

}  // namespace

// The window's menu, with the grid's own items below it only over the grid.
TEST_F(SpreadOut, ARightClickOnTheGridOffersCopySpreadBelowTheWindowsItems) {
    TfrmMain& frm = Open();
    const QStringList windowItems = {"&Print Preview", "Repayment &Schedule...", "&About...", "",
                                     "E&xit"};
    RightClick(Find<SpreadGrid>(frm, "grdLS")->viewport());
    ASSERT_TRUE(Find<QMenu>(frm, "mnuPop")->isVisible());
    EXPECT_EQ(Items(*Find<QMenu>(frm, "mnuPop")), windowItems + QStringList({"", "&Copy Spread"}));
    EXPECT_EQ(Exporter()->mnuGridCopySpread->shortcut(), QKeySequence::Copy);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Find<QMenu>(frm, "mnuPop"), Qt::Key_C);
    EXPECT_FALSE(Find<QMenu>(frm, "mnuPop")->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), WindowRows());
    EXPECT_EQ(Items(*Find<QMenu>(frm, "mnuPop")), windowItems);

    RightClick(Find<QFrame>(frm, "Panel1"));
    ASSERT_TRUE(Find<QMenu>(frm, "mnuPop")->isVisible());
    EXPECT_EQ(Items(*Find<QMenu>(frm, "mnuPop")), windowItems);
    Find<QMenu>(frm, "mnuPop")->hide();
}

TEST_F(SpreadOut, ExportSpreadFollowsPrintSetupInTheFileMenu) {
    TfrmMain& frm = Open();
    const QList<QAction*> items = Find<QMenu>(frm, "File1")->actions();
    ASSERT_GE(items.size(), 6);
    EXPECT_EQ(items[0], Find<QAction>(frm, "mnuFilePrintSetup"));
    EXPECT_EQ(items[1], Exporter()->mnuFileExportSpread);
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Export Spread..."));
    EXPECT_EQ(items[2], Exporter()->mnuFileCopySpread);
    EXPECT_EQ(items[3], Find<QAction>(frm, "mnuFileSchedule"));
    EXPECT_EQ(items[4], Find<QAction>(frm, "mnuFileCompare"));
    EXPECT_EQ(items[5], Find<QAction>(frm, "mnuFilePrint"));
}

// After an error the grid may be half written: nothing of it leaves the window
// until a calculation completes again.
TEST_F(SpreadOut, CopyAndExportAreOfferedOnlyWhilePrintingIs) {
    TfrmMain& frm = Open();
    QAction* copy = Exporter()->mnuGridCopySpread;
    QAction* exportSpread = Exporter()->mnuFileExportSpread;
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(exportSpread->isEnabled());

    // A loan of 1000 with the step 250 puts -250 in row 1, where the rate
    // solver fails.
    Find<CurrencyEdit>(frm, "edtLoan")->SetValue(1000);
    Find<CurrencyEdit>(frm, "edtPayment")->SetValue(786.7);
    Find<RadioGroup>(frm, "rgLoan")->SetItemIndex(1);
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(2), Qt::LeftButton);
    ASSERT_FALSE(messages.empty());
    ASSERT_TRUE(PrintingDisabled());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(exportSpread->isEnabled());

    frm.ChooseTarnquist();
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(exportSpread->isEnabled());

    // Into the grid first: leaving a field would recalculate.
    Find<SpreadGrid>(frm, "grdLS")->setFocus(Qt::MouseFocusReason);
    frm.DisallowPrinting();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(Find<SpreadGrid>(frm, "grdLS"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(SpreadOut, AFailedExportSaysWhyAndWritesNothing) {
    Open();
    const QString path = TempPath(QStringLiteral("missing/spread.csv"));
    EXPECT_FALSE(Exporter()->ExportSpreadTo(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("The spread was not exported:\n"));
    EXPECT_THAT(messages[0].toStdString(), HasSubstr(path.toStdString()));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(PrintingEnabled());

    // A lost export is a warning, not news.
    SetInformationHook({});
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
        icon = box.icon();
        box.accept();
    });
    EXPECT_FALSE(Exporter()->ExportSpreadTo(path));
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// A save that fails part way leaves the file that was there. Root writes into
// any folder, so the test runs itself again as an unprivileged user.
TEST(SaveFile, AFailedSaveKeepsTheOldFile) {
    if (RanAsUnprivilegedUser()) return;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("spread.csv"));
    exporting::SaveFile(path, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_THROW(exporting::SaveFile(path, "new\r\n"), exporting::SaveError);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old\r\n"));
}
