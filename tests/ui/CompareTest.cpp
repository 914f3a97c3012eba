// The Compare Offers window: made at its first use from the main window's
// loan, the same numbers as the command line, adding and removing offers,
// recalculating as the user types and the inputs it refuses.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <sstream>

#include "MainWindowFixture.h"
#include "cli/CommandLine.h"
#include "export/OfferTable.h"
#include "export/Regional.h"
#include "print/Qrchart.h"
#include "ui/Compare.h"
#include "ui/Hint.h"
#include "ui/OfferChartView.h"

namespace {

// An offer added to the shown window shows at the next turn of the event loop.
void ShowAddedOffers() {
    QCoreApplication::processEvents();
}

// The texts of the labels the window shows.
QStringList LabelTexts(const TfrmCompare& compare) {
    ShowAddedOffers();
    QStringList texts;
    for (const QLabel* label : compare.findChildren<QLabel*>())
        if (label->isVisibleTo(&compare)) texts << label->text();
    return texts;
}

// What a screen reader hears of each label the window shows: its accessible name.
QStringList HeardLabels(const TfrmCompare& compare) {
    ShowAddedOffers();
    QStringList heard;
    for (QLabel* label : compare.findChildren<QLabel*>())
        if (label->isVisibleTo(&compare))
            heard << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return heard;
}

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
    // The input of the offer named `offer` that a screen reader names `what`;
    // the inputs of a removed offer are gone from the window.
    template <class Input>
    Input* InputOf(TfrmCompare& compare, const char* offer, const char* what) {
        const QString name = QStringLiteral("Offer %1 %2").arg(offer, what);
        ShowAddedOffers();
        for (Input* input : compare.findChildren<Input*>())
            if (input->accessibleName() == name && input->isVisibleTo(&compare)) return input;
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

        // Copy names the horizon and the inputs above what the command line prints.
        const std::string shown = RunCompare(options);
        const std::string inputs = exporting::TabSeparated(exporting::OfferInputRows(
            *compare.Comparison(), offers, RegionalFromSystem(), exporting::Wording::Translated));
        const QString copied = compare.CopyText();
        EXPECT_TRUE(copied.section('\n', 0, 0).startsWith(QStringLiteral("Horizon: ")))
            << copied.toStdString();
        EXPECT_TRUE(copied.section('\n', 0, 0).contains(QString::number(horizon / 12)))
            << copied.toStdString();
        EXPECT_EQ(copied.section('\n', 1).toStdString(), "\n" + inputs + "\n" + shown) << horizon;
        EXPECT_EQ(compare.lblCheapest->text().toStdString() + "\n",
                  shown.substr(shown.rfind('\n', shown.size() - 2) + 1));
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

// A spreadsheet opening the file or pasting the copy would run a name that
// starts a formula; the window itself shows the name as typed.
TEST_F(CompareTest, ANameExportedOrCopiedStartsNoFormula) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.SetOffer(0, {"=1+2", 100000, 8, 360});
    compare.SetOffer(1, {"@SUM(1+1)", 100000, 7.5, 360, 1});
    ASSERT_TRUE(compare.Comparison());

    const QString path = ProgramDir() + QStringLiteral("offers.csv");
    ASSERT_TRUE(compare.ExportCsvTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("'=1+2,733.76,"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("'@SUM(1+1),"))) << lines[3].toStdString();

    compare.btnCopyClick();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const QString text = copied->text();
    // Each name stands in the inputs' table and in the results' table.
    for (const QString& line :
         {QStringLiteral("\n'=1+2\t$100,000.00\t"), QStringLiteral("\n'=1+2\t$733.76\t"),
          QStringLiteral("\n'@SUM(1+1)\t$100,000.00\t")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << " not in\n" << text.toStdString();
    for (const QString& line : text.split('\n'))
        EXPECT_FALSE(line.startsWith('=') || line.startsWith('@')) << line.toStdString();
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td>'=1+2</td><td>$733.76</td>")))
        << copied->html().toStdString();
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td>'@SUM(1+1)</td>")));
    EXPECT_EQ(compare.Offers()[0].name, "=1+2");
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
    EXPECT_EQ(compare.ResultText(0, TfrmCompare::BreakEven), QStringLiteral("\u2014"));
    QDoubleSpinBox* loan = InputOf<QDoubleSpinBox>(compare, "B", "Loan amount");
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->value(), 100000);
    compare.RemoveOffer(0);
    compare.RemoveOffer(0);
    EXPECT_EQ(compare.OfferCount(), 2u) << "two offers stay";

    // Typing into a field recalculates at once.
    const QString before = compare.ResultText(1, TfrmCompare::Payment);
    QDoubleSpinBox* rate = InputOf<QDoubleSpinBox>(compare, "D", "Annual rate (%)");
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
    QSpinBox* months = InputOf<QSpinBox>(compare, "D", "Term (months)");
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
    EXPECT_EQ(compare.lblCheapest->text(), QString());
    EXPECT_TRUE(compare.lblMessage->text().startsWith(QStringLiteral("Offer B: ")))
        << compare.lblMessage->text().toStdString();
    EXPECT_EQ(compare.ResultText(0, TfrmCompare::Payment), QString());
    for (QPushButton* button : {compare.btnCopy, compare.btnExport, compare.btnPrint})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(compare.ExportCsvTo(ProgramDir() + QStringLiteral("none.csv")));
    EXPECT_FALSE(QFile::exists(ProgramDir() + QStringLiteral("none.csv")));

    compare.SetOffer(1, {"B", 1000, 5, 12, 1, 5});
    EXPECT_TRUE(compare.Comparison());
    EXPECT_NE(compare.lblCheapest->text(), QString());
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

// The page holds what Copy holds: the inputs' and the results' tables cell
// by cell, and the horizon and which offer is cheapest when among its texts.
TEST_F(CompareTest, PrintShowsOnePageWithTheInputsTheTableTheCheapestAndTheChart) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.btnAddClick();
    compare.SetOffer(2, {"Credit union", 180000, 5.875, 180, 0.75, 900, 1200});
    compare.SetHorizon(84);
    int pages = 0;
    QStringList cells;
    QStringList texts;
    bool chart = false;
    modals.SetAnswer([&](QDialog&) {
        pages = PaymentChart()->PageCount();
        for (const ChartElement& element : PaymentChart()->Page(1)) {
            (element.name == "cell" ? cells : texts) << element.text;
            chart = chart || element.name == "offerChart";
        }
        return true;
    });
    compare.btnPrint->click();
    EXPECT_EQ(modals.seen, QStringList{"TfrmPreview"});
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(chart);
    QStringList copied;
    QStringList lines;
    for (const QString& line : compare.CopyText().split('\n', Qt::SkipEmptyParts))
        (line.contains('\t') ? copied : lines) << line.split('\t');
    EXPECT_EQ(cells, copied);
    EXPECT_TRUE(cells.contains(QStringLiteral("$180,000.00")));
    EXPECT_TRUE(cells.contains(QStringLiteral("$1,200.00")));
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(compare.lblCheapest->text()));
    EXPECT_EQ(lines.back(), compare.lblCheapest->text());
    const QString horizon = lines.front().section(QStringLiteral(": "), 1);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
        return text.endsWith(horizon);
    })) << horizon.toStdString();
}

// Which offer is cheapest when, in the window and to a screen reader, for
// three lenders whose lead changes between five and seven years; the chart's
// hint gives the costs themselves at the month under the mouse.
TEST_F(CompareTest, TheWindowSaysWhichOfferIsCheapestWhen) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.btnAddClick();
    compare.SetOffer(0, {"A", 300000, 6.5, 360, 0, 3000});
    compare.SetOffer(1, {"B", 300000, 6.25, 360, 1});
    compare.SetOffer(2, {"C", 300000, 6.0, 360, 2, 0, 1500});
    const std::vector<std::pair<int, QString>> cases = {
        {60, QStringLiteral("Cheapest: B for months 1\u201360")},
        {84, QStringLiteral("Cheapest: B for months 1\u201381, C from month 82")},
    };
    for (const auto& [horizon, says] : cases) {
        compare.SetHorizon(horizon);
        EXPECT_EQ(compare.lblCheapest->text(), says);
        EXPECT_TRUE(compare.chtOffers->accessibleDescription().endsWith(says))
            << compare.chtOffers->accessibleDescription().toStdString();
        EXPECT_TRUE(compare.CopyText().endsWith(says + '\n'));
    }
    // The clipboard's table for a word processor names the same inputs and lead.
    compare.btnCopy->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), compare.CopyText());
    for (const QString& part :
         {QStringLiteral("<td>$300,000.00</td>"), QStringLiteral("<td>$1,500.00</td>"),
          QStringLiteral("<p>") + compare.lblCheapest->text() + "</p>"})
        EXPECT_TRUE(copied->html().contains(part)) << part.toStdString();

    compare.chtOffers->resize(700, 300);
    compare.chtOffers->grab();
    const engine::OfferComparison& comparison = *compare.Comparison();
    const QString hint = compare.chtOffers->MonthHint(84);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(hint.contains(QString::fromStdString(
            engine::MoneyText(comparison.offers[i].costByMonth[84], RegionalFromSystem()))))
            << hint.toStdString();
    QMouseEvent move(QEvent::MouseMove, QPointF(695, 150),
                     compare.chtOffers->mapToGlobal(QPointF(695, 150)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(compare.chtOffers, &move);
    EXPECT_EQ(HintOf(compare.chtOffers), hint);
}

// The main window's loan reaches offer A as it is: a value the engine cannot
// work with shows as given beside the engine's reason, and a term the offer
// cannot take as it is says so.
TEST_F(CompareTest, OfferAOpensWithTheMainWindowsValuesAsGiven) {
    Open();
    TfrmCompare& compare = OpenCompare();
    const struct {
        double loan;
        double rate;
        double months;
        int offerMonths;
        bool calculated;
        const char* message;  // what the red line starts with; empty for none
    } cases[] = {
        {100000, 150, 360, 360, false, "Offer A: The rate must be from 0% to 100%."},
        {100000, -1.5, 360, 360, false, "Offer A: The rate must be from 0% to 100%."},
        {2e12, 6.5, 360, 360, true, ""},
        {2e13, 6.5, 360, 360, false, "Offer A: The loan amount is too large"},
        {100000, 8.75, 257.68, 258, true, "The main window's term of 257.68 months"},
        {100000, 8.75, 360, 360, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loan << " at " << c.rate << " over " << c.months);
        compare.StartFrom(c.loan, c.rate, c.months);
        const engine::Offer a = compare.Offers().at(0);
        EXPECT_EQ(a.loan, c.loan);
        EXPECT_EQ(a.annualRatePercent, c.rate);
        EXPECT_EQ(a.months, c.offerMonths);
        EXPECT_EQ(compare.Comparison().has_value(), c.calculated);
        const QString message = compare.lblMessage->text();
        EXPECT_EQ(compare.lblMessage->isHidden(), *c.message == '\0');
        EXPECT_TRUE(*c.message == '\0' ? message.isEmpty()
                                       : message.startsWith(QString::fromUtf8(c.message)))
            << message.toStdString();
    }

    // Typed, such values are taken as they are and refused with the same reasons.
    QDoubleSpinBox* rate = InputOf<QDoubleSpinBox>(compare, "B", "Annual rate (%)");
    ASSERT_NE(rate, nullptr);
    rate->selectAll();
    QTest::keyClicks(rate, "150");
    EXPECT_EQ(compare.Offers()[1].annualRatePercent, 150);
    EXPECT_EQ(compare.lblMessage->text(), "Offer B: The rate must be from 0% to 100%.");
    rate->selectAll();
    QTest::keyClicks(rate, "8");
    QDoubleSpinBox* loan = InputOf<QDoubleSpinBox>(compare, "B", "Loan amount");
    ASSERT_NE(loan, nullptr);
    loan->selectAll();
    QTest::keyClicks(loan, "2000000000000");
    EXPECT_EQ(compare.Offers()[1].loan, 2e12);
    EXPECT_TRUE(compare.Comparison());
}

// Every result is read with its value, the cheapest mark says which offer is
// cheapest, and while the inputs give no result no old value is heard.
TEST_F(CompareTest, AScreenReaderHearsEveryResultWithItsValue) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.SetOffer(0, {"A", 100000, 8, 360});
    compare.SetOffer(1, {"B", 100000, 7.5, 360, 1});
    ASSERT_TRUE(compare.Comparison());
    ASSERT_EQ(compare.Comparison()->cheapest, 1u);
    const std::array<std::pair<TfrmCompare::Result, const char*>, 8> kRows = {{
        {TfrmCompare::Payment, "Payment"},
        {TfrmCompare::TotalPaid, "Total paid"},
        {TfrmCompare::TotalInterest, "Total interest"},
        {TfrmCompare::AtClosing, "At closing"},
        {TfrmCompare::Apr, "APR"},
        {TfrmCompare::EffectiveRate, "Effective rate"},
        {TfrmCompare::CostOverHorizon, "Cost over horizon"},
        {TfrmCompare::BreakEven, "Break-even vs. A"},
    }};
    const QStringList heard = HeardLabels(compare);
    QStringList values;
    for (std::size_t offer = 0; offer < 2; ++offer) {
        const QString who = offer == 0 ? "Offer A" : "Offer B";
        for (const auto& [result, row] : kRows) {
            const QString value = compare.ResultText(offer, result);
            ASSERT_FALSE(value.isEmpty()) << row;
            EXPECT_TRUE(heard.contains(QStringLiteral("%1 %2: %3").arg(who, row, value)))
                << who.toStdString() << " " << row << " " << value.toStdString() << " not in "
                << heard.join(" | ").toStdString();
            if (result != TfrmCompare::BreakEven) values << value;
        }
    }
    EXPECT_TRUE(heard.contains("Offer B: cheapest over the horizon"))
        << heard.join(" | ").toStdString();
    EXPECT_FALSE(heard.contains("Offer A: cheapest over the horizon"));

    compare.SetOffer(1, {"B", 1000, 5, 12, 50, 500});
    ASSERT_FALSE(compare.Comparison());
    for (const QString& name : HeardLabels(compare)) {
        EXPECT_FALSE(name.contains("cheapest")) << name.toStdString();
        for (const QString& value : values)
            EXPECT_FALSE(name.endsWith(": " + value)) << name.toStdString();
    }
}

// At twice the size the results lie below the window's edge: the area that
// holds them is the next stop after the horizon, before the offers' inputs, and
// the keys that scroll scroll it, not the horizon.
TEST_F(CompareTest, TheResultsAreReachedAndScrolledFromTheKeyboard) {
    Open();
    TfrmCompare& compare = OpenCompare();
    QApplication::setActiveWindow(&compare);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&compare));
    compare.resize(900, 480);
    auto* area = compare.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the window is tall enough to show everything";
    const int horizon = compare.HorizonMonths();
    compare.edtHorizonMonths->setFocus(Qt::TabFocusReason);
    Tab(compare.edtHorizonMonths);
    ASSERT_EQ(QApplication::focusWidget(), area)
        << "Tab from the horizon goes to "
        << QApplication::focusWidget()->accessibleName().toStdString();
    bar->setValue(0);
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    const int paged = bar->value();
    QTest::keyClick(area, Qt::Key_Up);
    EXPECT_LT(bar->value(), paged);
    EXPECT_EQ(compare.HorizonMonths(), horizon);
    Tab(area);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Offer A Name");
}

// Removing offer A leaves the offers under their own names, measured against
// the first that remains; offers that cost the same are both the cheapest.
TEST_F(CompareTest, HeadingsAndBreakEvenNameTheOffersThemselves) {
    Open();
    TfrmCompare& compare = OpenCompare();
    compare.SetOffer(0, {"A", 100000, 8, 360});
    compare.SetOffer(1, {"B", 100000, 7.5, 360, 1});
    compare.btnAddClick();
    compare.RemoveOffer(0);
    ASSERT_EQ(compare.Offers()[0].name, "B");
    const QStringList texts = LabelTexts(compare);
    for (const char* shown : {"Offer B", "Offer C", "Break-even vs. B"})
        EXPECT_TRUE(texts.contains(shown))
            << shown << " not in " << texts.join(" | ").toStdString();
    for (const char* gone : {"Offer A", "Break-even vs. A"})
        EXPECT_FALSE(texts.contains(gone)) << gone;
    EXPECT_NE(InputOf<QDoubleSpinBox>(compare, "C", "Loan amount"), nullptr);

    compare.SetOffer(1, {"C", 1000, 5, 12, 50, 500});
    EXPECT_TRUE(compare.lblMessage->text().startsWith("Offer C: "))
        << compare.lblMessage->text().toStdString();

    const struct {
        engine::Offer first;
        engine::Offer second;
        bool firstCheapest;
        bool secondCheapest;
        const char* cheapestNames;  // as the cheapest line names them
    } cases[] = {
        {{"B", 100000, 8, 360}, {"C", 100000, 8, 360}, true, true, "B and C"},
        {{"B", 100000, 8, 360, 1}, {"C", 100000, 8, 360}, false, true, "C"},
        {{"B", 100000, 8, 360}, {"C", 100000, 8, 360, 0, 0.01}, true, false, "B"},
    };
    for (const auto& c : cases) {
        compare.SetOffer(0, c.first);
        compare.SetOffer(1, c.second);
        ASSERT_TRUE(compare.Comparison());
        EXPECT_EQ(!compare.ResultText(0, TfrmCompare::Cheapest).isEmpty(), c.firstCheapest);
        EXPECT_EQ(!compare.ResultText(1, TfrmCompare::Cheapest).isEmpty(), c.secondCheapest);
        const QString cheapest = compare.lblCheapest->text();
        EXPECT_TRUE(cheapest.startsWith(QStringLiteral("Cheapest: %1 ").arg(c.cheapestNames)))
            << cheapest.toStdString();
        EXPECT_TRUE(compare.chtOffers->accessibleDescription().endsWith(cheapest))
            << compare.chtOffers->accessibleDescription().toStdString();
    }
}

// The preview of the comparison is the comparison's: it opens over it and,
// closed, gives the focus back to it; the main window's own print is the
// main window's again.
TEST_F(CompareTest, ThePreviewBelongsToTheComparisonAndGivesTheFocusBack) {
    Open();
    TfrmCompare& compare = OpenCompare();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&compare));
    QList<QWidget*> owners;
    modals.SetAnswer([&](QDialog& preview) {
        owners << preview.parentWidget();
        return true;
    });
    compare.btnPrint->click();
    ASSERT_EQ(owners.size(), 1);
    EXPECT_EQ(owners[0], &compare);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&compare));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Find<QAction>(*window, "mnuFilePrint")->trigger();
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[1], window.get());
}
