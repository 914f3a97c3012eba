// The repayment schedule out of its window: Export CSV, and the command line
// that prints the same schedule without a window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "MainWindowFixture.h"
#include "ProgramRun.h"
#include "engine/schedule.h"
#include "export/Regional.h"
#include "export/ScheduleCsv.h"
#include "print/Qrchart.h"
#include "ui/Schedule.h"

using testing::HasSubstr;

namespace {

struct LoanCase {
    const char* name;
    double loan;
    double rate;
    int months;
    // 0: none given, the window's own payment for the loan.
    double payment;
};

void PrintTo(const LoanCase& c, std::ostream* out) {
    *out << c.name;
}

const LoanCase kLoans[] = {
    {"ThirtyYears", 100000, 8.75, 360, 0},
    {"ZeroRate", 5000, 0, 7, 0},
    {"OneMonth", 1250000.5, 12.5, 1, 0},
    // Repaid in month 152, before the term: the last payment is smaller.
    {"PaymentAboveTheWindows", 250000, 6.125, 240, 2300},
    {"RateWithMoreDecimals", 18000, 6.0625, 48, 0},
    {"HundredYears", 40000, 3.5, 1200, 0},
};

// The first payment date the window tests set, so that the dates are the same every day.
const QDate kFirstPayment(2026, 1, 31);

QStringList Arguments(const LoanCase& c) {
    QStringList arguments = {"--schedule",
                             "--first-payment",
                             kFirstPayment.toString(Qt::ISODate),
                             "--loan",
                             QString::number(c.loan, 'g', 15),
                             "--rate",
                             QString::number(c.rate, 'g', 15),
                             "--months",
                             QString::number(c.months)};
    if (c.payment != 0) arguments << "--payment" << QString::number(c.payment, 'g', 15);
    return arguments;
}

engine::SpreadLoan LoanOf(const LoanCase& c) {
    engine::SpreadLoan loan = engine::PaymentLoan(c.loan, c.rate, c.months);
    if (c.payment != 0) loan.payment = c.payment;
    return loan;
}

// The column names and every row of the window's table, tab-separated.
std::string TableText(const QTableWidget& table) {
    std::string text;
    for (int row = -1; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0) text += '\t';
            const QTableWidgetItem* item =
                row < 0 ? table.horizontalHeaderItem(column) : table.item(row, column);
            text += item->text().toStdString();
        }
        text += '\n';
    }
    return text;
}

// The command line's totals on the window's one line: "Total interest\t$1.00"
// reads "Total interest: $1.00".
std::string TotalsOnOneLine(const std::string& totals) {
    QStringList fields = QString::fromStdString(totals).split('\n', Qt::SkipEmptyParts);
    for (QString& field : fields) field.replace('\t', QStringLiteral(": "));
    return fields.join(QStringLiteral("    ")).toStdString();
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class ScheduleOut : public MainWindowTest {
protected:
    // The schedule window the main window makes, showing `loan`.
    TfrmSchedule& ShowSchedule(const engine::SpreadLoan& loan) {
        Open();
        schedule = std::make_unique<TfrmSchedule>(*PaymentChart(),
                                                  engine::RegionalSettings::UnitedStates());
        Find<QDateEdit>(*schedule, "dteFirstPayment")->setDate(kFirstPayment);
        schedule->ShowLoan(loan);
        return *schedule;
    }

    void TearDown() override {
        schedule.reset();
        MainWindowTest::TearDown();
    }

    std::unique_ptr<TfrmSchedule> schedule;
};

class EachLoan : public ScheduleOut, public testing::WithParamInterface<LoanCase> {};

TEST_P(EachLoan, TheCommandLinePrintsTheWindowsTableAndTotals) {
    TfrmSchedule& frm = ShowSchedule(LoanOf(GetParam()));
    const ProgramRun run = RunProgram(Arguments(GetParam()));
    ASSERT_EQ(run.status, 0) << run.err;

    const std::size_t blank = run.out.find("\n\n");
    ASSERT_NE(blank, std::string::npos);
    EXPECT_EQ(run.out.substr(0, blank + 1), TableText(*Find<QTableWidget>(frm, "grdSchedule")));
    EXPECT_EQ(
        TotalsOnOneLine(run.out.substr(blank + 2)),
        (Find<QLabel>(frm, "lblTotals")->text() + "    " + Find<QLabel>(frm, "lblPayoff")->text())
            .toStdString());
}

TEST_P(EachLoan, ExportCsvWritesTheCommandLinesCsv) {
    TfrmSchedule& frm = ShowSchedule(LoanOf(GetParam()));
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    ASSERT_TRUE(frm.ExportCsvTo(path));
    EXPECT_TRUE(messages.empty());

    const ProgramRun run = RunProgram(Arguments(GetParam()) << "--csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(path), run.out);
}

// The same plan of extras in the window and on the command line gives the same file.
TEST_P(EachLoan, ThePlansCsvIsTheCommandLinesWithTheSameOptions) {
    TfrmSchedule& frm = ShowSchedule(LoanOf(GetParam()));
    const int months = GetParam().months;
    Find<QDoubleSpinBox>(frm, "edtExtra")->setValue(25.5);
    Find<QSpinBox>(frm, "spnExtraFrom")->setValue(std::min(months, 3));
    Find<QPushButton>(frm, "btnAddOneOff")->click();
    Find<QTableWidget>(frm, "grdOneOffs")->item(0, 0)->setText(QString::number(months));
    Find<QTableWidget>(frm, "grdOneOffs")->item(0, 1)->setData(Qt::EditRole, 1000.0);
    Find<QComboBox>(frm, "cmbAfterOneOff")->setCurrentIndex(1);
    ASSERT_FALSE(Find<QLabel>(frm, "lblPlanError")->isVisibleTo(&frm))
        << Find<QLabel>(frm, "lblPlanError")->text().toStdString();
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    ASSERT_TRUE(frm.ExportCsvTo(path));

    const ProgramRun run =
        RunProgram(Arguments(GetParam()) << "--extra"
                                         << "25.5"
                                         << "--extra-from" << QString::number(std::min(months, 3))
                                         << "--lump" << QString::number(months) + ":1000"
                                         << "--recast"
                                         << "--csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(path), run.out);
}

INSTANTIATE_TEST_SUITE_P(Loans, EachLoan, testing::ValuesIn(kLoans),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers come from the schedule's cents, not from the texts of the window's
// regional settings.
TEST_F(ScheduleOut, TheCsvFileHasPlainNumbersWhateverTheWindowShows) {
    Open();
    TfrmSchedule frm(*PaymentChart(),
                     RegionalFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    Find<QDateEdit>(frm, "dteFirstPayment")->setDate(kFirstPayment);
    frm.ShowLoan(engine::PaymentLoan(100000, 8.75, 360));
    ASSERT_EQ(Find<QTableWidget>(frm, "grdSchedule")->item(0, 6)->text(), "99.942,47 €");
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    ASSERT_TRUE(frm.ExportCsvTo(path));

    const std::string csv = ReadAll(path);
    EXPECT_THAT(csv,
                testing::StartsWith("loan=100000.00,rate=8.750,months=360,payment=786.70,"
                                    "first-payment=2026-01-31,,,\r\n"
                                    "Month,Date,Payment,Extra,Interest,Principal,Balance,"
                                    "Cumulative Interest\r\n"
                                    "1,2026-01-31,786.70,0.00,729.17,57.53,99942.47,729.17\r\n"
                                    "2,2026-02-28,786.70,0.00,728.75,57.95,99884.52,1457.92\r\n"));
    EXPECT_THAT(csv,
                testing::EndsWith("\r\n360,2055-12-31,787.67,0.00,5.70,781.97,0.00,183212.97\r\n"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2 + 360);
}

// The window and the command line name a rate with the decimals it has, so
// that the file names the rate every month's interest was reckoned at.
TEST(ScheduleCsv, TheFirstLineNamesTheLoanAsTheScheduleRepaysIt) {
    struct Case {
        double loan, rate;
        int months;
        double payment;
        const char* firstLine;
    };
    const Case cases[] = {
        {100000, 8.75, 360, 786.7004, "loan=100000.00,rate=8.750,months=360,payment=786.70,,,"},
        {5000, 0, 12, 416.666, "loan=5000.00,rate=0.000,months=12,payment=416.67,,,"},
        {18000, 6.0625, 48, 424.55, "loan=18000.00,rate=6.0625,months=48,payment=424.55,,,"},
        {95000, 12.4734523452345, 360, 1011.7,
         "loan=95000.00,rate=12.4734523452345,months=360,payment=1011.70,,,"},
        {0.5, 1, 1, 0.5, "loan=0.50,rate=1.000,months=1,payment=0.50,,,"},
        {9999999999999.99, 1, 1, 9999999999999.99,
         "loan=9999999999999.99,rate=1.000,months=1,payment=9999999999999.99,,,"},
    };
    for (const Case& c : cases) {
        const std::string csv = exporting::ScheduleCsv(engine::MakeSchedule(
            engine::RoundedLoan({c.loan, c.rate, double(c.months), c.payment})));
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")), c.firstLine);
    }
}

// Answers the save dialog as a user does: notes the name it proposes, types another.
void AnswerSaveDialog(const QString& name, QString* proposed) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            AnswerSaveDialog(name, proposed);
            return;
        }
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        *proposed = fileName->text();
        fileName->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST_F(ScheduleOut, TheExportButtonAsksForAFileAndWritesIt) {
    TfrmSchedule& frm = ShowSchedule(engine::PaymentLoan(100000, 8.75, 360));
    EXPECT_EQ(Find<QPushButton>(frm, "btnExport")->text(), "&Export CSV...");
    EXPECT_EQ(Find<QPushButton>(frm, "btnExport")->accessibleName(), "Export CSV");
    QString proposed;
    AnswerSaveDialog(folder.filePath(QStringLiteral("loan")), &proposed);
    Find<QPushButton>(frm, "btnExport")->click();
    EXPECT_EQ(proposed, "schedule.csv");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("loan.csv"))),
              exporting::ScheduleCsv(frm.CurrentSchedule(), frm.CurrentPlan()));
}

TEST_F(ScheduleOut, AFailedExportSaysWhyAndWritesNothing) {
    TfrmSchedule& frm = ShowSchedule(engine::PaymentLoan(100000, 8.75, 360));
    const QString path = folder.filePath(QStringLiteral("missing/schedule.csv"));
    EXPECT_FALSE(frm.ExportCsvTo(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("The schedule was not exported:\n"));
    EXPECT_THAT(messages[0].toStdString(), HasSubstr(path.toStdString()));
    EXPECT_FALSE(QFile::exists(path));
}

// Without --payment the command line pays what the window's centre cell pays
// for the same fields.
TEST_F(ScheduleOut, WithoutAPaymentTheCommandLinePaysTheCentreCellsPayment) {
    WriteFile(QStringLiteral("Vornix.Ini"),
              "[LastValues]\nLoan=187500\nInterest=5.375\nTerm=180\nPayment=1\n");
    Open();
    window->ShowRepaymentSchedule(engine::kCentreColumn, engine::kCentreRow);
    const QString path = folder.filePath(QStringLiteral("centre.csv"));
    ASSERT_TRUE(Find<TfrmSchedule>(*window, "frmSchedule")->ExportCsvTo(path));

    const QDate first =
        Find<QDateEdit>(*Find<TfrmSchedule>(*window, "frmSchedule"), "dteFirstPayment")->date();
    const ProgramRun run =
        RunProgram({"--schedule", "--loan", "187500", "--rate", "5.375", "--months", "180",
                    "--first-payment", first.toString(Qt::ISODate), "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(path), run.out);
    EXPECT_THAT(run.out,
                testing::StartsWith("loan=187500.00,rate=5.375,months=180,payment=1519.62"));
}

}  // namespace
