// The Compare Offers window: made at its first use from the main window's
// loan, the same numbers as the command line, adding and removing offers,
// recalculating as the user types and the inputs it refuses.

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <sstream>

#include "MainWindowFixture.h"
#include "cli/CommandLine.h"
#include "export/OfferTable.h"
#include "export/Regional.h"
#include "print/Qrchart.h"
#include "ui/Compare.h"
#include "ui/Hint.h"

namespace {

class CompareTest : public MainWindowTest {
protected:
    TfrmCompare* CompareWindow() const {
        return window->findChild<TfrmCompare*>(QStringLiteral("frmCompare"));
    }
    TfrmCompare& OpenCompare() {
        Find<QAction>(*window, "mnuFileCompare")->trigger();
        EXPECT_NE(CompareWindow(), nullptr);
        return *CompareWindow();
    }
    // The input of offer `offer` that a screen reader names `what`.
    template <class Input>
    Input* InputOf(TfrmCompare& compare, const char* letter, const char* what) {
        const QString name = QStringLiteral("Offer %1 %2").arg(letter, what);
        for (Input* input : compare.findChildren<Input*>())
            if (input->accessibleName() == name) return input;
        ADD_FAILURE() << "no input " << name.toStdString();
        return nullptr;
    }
};

std::string RunCompare(const QStringList& options) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunArguments(QStringList{"tarnquist", "--compare"} + options, out, err), 0)
        << err.str();
    return out.str();
}

QString OfferOption(const engine::Offer& offer) {
    return QStringLiteral("loan=%1,rate=%2,months=%3,points=%4,fees=%5,financed-fees=%6,name=%7")
        .arg(offer.loan, 0, 'f', 2)
        .arg(offer.annualRatePercent, 0, 'f', 3)
        .arg(offer.months)
        .arg(offer.pointsPercent, 0, 'f', 3)
        .arg(offer.closingFees, 0, 'f', 2)
        .arg(offer.financedFees, 0, 'f', 2)
        .arg(QString::fromStdString(offer.name));
}

}  // namespace

TEST_F(CompareTest, TheWindowIsMadeAtItsFirstUseFromTheMainWindowsLoan) {
    TfrmMain& frm = Open();
    EXPECT_EQ(CompareWindow(), nullptr);
    TfrmCompare& compare = OpenCompare();
    EXPECT_TRUE(compare.isVisible());
    const engine::InputValues& fields = frm.SavedValues();
    const std::vector<engine::Offer> offers = compare.Offers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].name, "A");
    EXPECT_DOUBLE_EQ(offers[0].loan, fields.loan);
    EXPECT_DOUBLE_EQ(offers[0].annualRatePercent, fields.rate);
    EXPECT_EQ(offers[0].months, static_cast<int>(fields.months));
    EXPECT_EQ(offers[0].pointsPercent, 0);
    EXPECT_EQ(offers[1].name, "B");
    EXPECT_DOUBLE_EQ(offers[1].loan, fields.loan);
    EXPECT_NEAR(offers[1].annualRatePercent, fields.rate - 0.25, 1e-9);
    EXPECT_EQ(offers[1].pointsPercent, 1);
    EXPECT_EQ(compare.HorizonMonths(), offers[0].months);
    ASSERT_TRUE(compare.Comparison());

    // Shown again, it keeps what the user typed.
    compare.SetOffer(1, {"Bank", 5000, 4, 24});
    compare.close();
    EXPECT_EQ(&OpenCompare(), &compare);
    EXPECT_EQ(compare.Offers()[1].name, "Bank");

    // Every input and button says what it is, to the status bar and to a screen reader.
    for (QWidget* input : compare.findChildren<QAbstractSpinBox*>())
        EXPECT_NE(HintOf(input), QString()) << input->accessibleName().toStdString();
    for (QWidget* input : compare.findChildren<QAbstractSpinBox*>())
        EXPECT_NE(input->accessibleName(), QString());
    for (QWidget* input : compare.findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(input->parentWidget())) continue;
        EXPECT_NE(HintOf(input), QString());
        EXPECT_NE(input->accessibleName(), QString());
    }
    for (QPushButton* button : compare.findChildren<QPushButton*>()) {
        EXPECT_NE(HintOf(button), QString()) << button->text().toStdString();
        EXPECT_NE(button->accessibleName(), QString());
    }
}

// The same offers typed into the window and given to --compare come to the
// same texts, every one, and the window exports the file --csv prints.
TEST_F(CompareTest, TheWindowAndTheCommandLineAgreeOnEveryNumber) {
    Open();
    TfrmCompare& compare = OpenCompare();
    const std::vector<engine::Offer> offers = {
        {"First Bank", 250000, 6.5, 360},
        {"Second", 250000, 6.125, 360, 1.5, 2450.5},
        {"Credit union", 245000, 5.875, 180, 0.75, 900, 1200},
        {"Zero", 250000, 0, 360, 2, 500},
    };
    compare.btnAddClick();
    compare.btnAddClick();
    ASSERT_EQ(compare.OfferCount(), 4u);
    for (std::size_t i = 0; i < offers.size(); ++i) compare.SetOffer(i, offers[i]);
    for (const int horizon : {84, 0, 360}) {
        compare.SetHorizon(horizon);
        QStringList options;
        for (const engine::Offer& offer : offers) options << "--offer" << OfferOption(offer);
        options << "--horizon" << QString::number(horizon);
        ASSERT_TRUE(compare.Comparison()) << horizon;

        const std::string shown = RunCompare(options);
        EXPECT_EQ(compare.CopyText().toStdString(), shown) << horizon;
        const auto rows = exporting::OfferRows(*compare.Comparison(), offers, RegionalFromSystem(),
                                               exporting::Wording::Translated);
        constexpr std::array<TfrmCompare::Result, 8> kColumns = {
            TfrmCompare::Payment,         TfrmCompare::Apr,           TfrmCompare::EffectiveRate,
            TfrmCompare::TotalPaid,       TfrmCompare::TotalInterest, TfrmCompare::AtClosing,
            TfrmCompare::CostOverHorizon, TfrmCompare::BreakEven};
        for (std::size_t i = 0; i < offers.size(); ++i)
            for (std::size_t c = 0; c < kColumns.size(); ++c)
                EXPECT_EQ(compare.ResultText(i, kColumns[c]).toStdString(), rows[i + 1][c + 1])
                    << horizon << " offer " << i << " " << exporting::kOfferColumns[c + 1];
        EXPECT_EQ(rows, exporting::OfferRows(*compare.Comparison(), offers,
                                             engine::RegionalSettings::UnitedStates(),
                                             exporting::Wording::Translated));

        const QString path = ProgramDir() + QStringLiteral("offers.csv");
        ASSERT_TRUE(compare.ExportCsvTo(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), RunCompare(options << "--csv")) << horizon;
        const std::size_t cheapest = compare.Comparison()->cheapest;
        for (std::size_t i = 0; i < offers.size(); ++i)
            EXPECT_EQ(compare.ResultText(i, TfrmCompare::Cheapest).isEmpty(), i != cheapest);
    }
}

TEST_F(CompareTest, OffersAreAddedAndRemovedAndRecalculatedAsTyped) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.SetOffer(0, {"A", 100000, 8, 360});
    compare.SetOffer(1, {"B", 100000, 7.5, 360, 1});
    compare.btnAddClick();
    compare.btnAddClick();
    EXPECT_EQ(compare.OfferCount(), 4u);
    EXPECT_FALSE(compare.btnAdd->isEnabled());
    EXPECT_EQ(compare.Offers()[3].name, "D");

    // Removing the first offer moves the others up: B is the one compared against now.
    compare.RemoveOffer(0);
    ASSERT_EQ(compare.OfferCount(), 3u);
    EXPECT_EQ(compare.Offers()[0].name, "B");
    EXPECT_TRUE(compare.btnAdd->isEnabled());
    EXPECT_EQ(compare.ResultText(0, TfrmCompare::BreakEven), QStringLiteral("1"));
    QDoubleSpinBox* loan = InputOf<QDoubleSpinBox>(compare, "A", "Loan amount");
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->value(), 100000);
    compare.RemoveOffer(0);
    compare.RemoveOffer(0);
    EXPECT_EQ(compare.OfferCount(), 2u) << "two offers stay";

    // Typing into a field recalculates at once.
    const QString before = compare.ResultText(1, TfrmCompare::Payment);
    QDoubleSpinBox* rate = InputOf<QDoubleSpinBox>(compare, "B", "Annual rate (%)");
    ASSERT_NE(rate, nullptr);
    rate->selectAll();
    QTest::keyClicks(rate, "6");
    const engine::OfferComparison expected =
        engine::CompareOffers(compare.Offers(), compare.HorizonMonths());
    EXPECT_EQ(compare.Offers()[1].annualRatePercent, 6);
    EXPECT_NE(compare.ResultText(1, TfrmCompare::Payment), before);
    EXPECT_EQ(compare.ResultText(1, TfrmCompare::Payment).toStdString(),
              engine::MoneyText(expected.offers[1].payment, RegionalFromSystem()));

    // The horizon follows the longest term until the user picks one.
    QSpinBox* months = InputOf<QSpinBox>(compare, "B", "Term (months)");
    ASSERT_NE(months, nullptr);
    months->selectAll();
    QTest::keyClicks(months, "480");
    EXPECT_EQ(compare.HorizonMonths(), 480);
    compare.edtHorizonYears->setValue(7);
    EXPECT_EQ(compare.HorizonMonths(), 84 + 0);
    months->selectAll();
    QTest::keyClicks(months, "240");
    EXPECT_EQ(compare.HorizonMonths(), 84);
}

TEST_F(CompareTest, AnOfferWithoutAResultSaysWhyAndLeavesNothingToExport) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.SetOffer(1, {"B", 1000, 5, 12, 50, 500});
    EXPECT_FALSE(compare.Comparison());
    EXPECT_TRUE(compare.lblMessage->text().startsWith(QStringLiteral("Offer B: ")))
        << compare.lblMessage->text().toStdString();
    EXPECT_EQ(compare.ResultText(0, TfrmCompare::Payment), QString());
    for (QPushButton* button : {compare.btnCopy, compare.btnExport, compare.btnPrint})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(compare.ExportCsvTo(ProgramDir() + QStringLiteral("none.csv")));
    EXPECT_FALSE(QFile::exists(ProgramDir() + QStringLiteral("none.csv")));

    compare.SetOffer(1, {"B", 1000, 5, 12, 1, 5});
    EXPECT_TRUE(compare.Comparison());
    EXPECT_TRUE(compare.lblMessage->isHidden());
    EXPECT_TRUE(compare.btnCopy->isEnabled());
}

// As the command line refuses it, the name field cannot hold a control
// character: typing or pasting one leaves the name as it was.
TEST_F(CompareTest, TheNameFieldTakesNoControlCharacter) {
    Open();
    TfrmCompare& compare = OpenCompare();
    QLineEdit* name = InputOf<QLineEdit>(compare, "B", "Name");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Bank"));
    for (const char* pasted : {"\n2", "\t2", "\x1b]0;pwned\x07", "\r", "\x7f", "\u0085"}) {
        name->insert(QString::fromUtf8(pasted));
        EXPECT_EQ(name->text(), QStringLiteral("Bank")) << pasted;
    }
    name->insert(QStringLiteral(" Crédit \u0915\u094d\u200d\u0937"));
    EXPECT_EQ(compare.Offers().at(1).name, "Bank Crédit \u0915\u094d\u200d\u0937");
}

TEST_F(CompareTest, PrintShowsOnePageWithTheTableAndTheChart) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.btnAddClick();
    int pages = 0;
    QStringList cells;
    bool chart = false;
    modals.SetAnswer([&](QDialog&) {
        pages = PaymentChart()->PageCount();
        for (const ChartElement& element : PaymentChart()->Page(1)) {
            if (element.name == "cell") cells << element.text;
            chart = chart || element.name == "offerChart";
        }
        return true;
    });
    compare.btnPrint->click();
    EXPECT_EQ(modals.seen, QStringList{"TfrmPreview"});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(chart);
    QStringList copied;
    for (const QString& line : compare.CopyText().split('\n', Qt::SkipEmptyParts))
        copied << line.split('\t');
    EXPECT_EQ(cells, copied);
}
