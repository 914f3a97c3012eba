// tarnquist --compare: the table it prints, which offer is cheapest when, its
// CSV file and the offers it refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"

using testing::HasSubstr;

namespace {

CliOutcome Compare(QStringList options) {
    options.prepend(QStringLiteral("--compare"));
    return RunLine(options);
}

const QString kPlain = QStringLiteral("loan=300000,rate=6.5,months=360");
const QString kPoints = QStringLiteral("loan=300000,rate=6.25,months=360,points=1,fees=1500");

}  // namespace

TEST(CompareCommand, PrintsTheColumnNamesThenAnOfferALineThenTheCheapest) {
    const CliOutcome outcome =
        Compare({"--offer", kPlain, "--offer", kPoints + ",name=Lender B", "--horizon", "84"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "Offer\tPayment\tAPR\tEffective Rate\tTotal Paid\tTotal Interest\tAt Closing\t"
              "Cost Over Horizon\tBreak-even\n"
              "A\t$1,896.20\t6.500%\t6.697%\t$682,636.71\t$382,636.71\t$0.00\t$130,530.01\t"
              "\u2014\n"
              "Lender B\t$1,847.15\t6.394%\t6.584%\t$664,975.80\t$364,975.80\t$4,500.00\t"
              "$129,761.54\t72\n"
              "Cheapest: A for months 1\u201371, Lender B from month 72\n");
}

// Fees against a lower rate: the offer without fees leads until the other has
// repaid its fees, and the line says so whatever the break-even column says
// of it. Month by month up to the horizon, equal offers named together.
TEST(CompareCommand, TheCheapestLineFollowsTheLeadToTheHorizon) {
    const QString fees = QStringLiteral("loan=300000,rate=6.0,months=360,fees=6000");
    const QString plain = QStringLiteral("loan=300000,rate=6.5,months=360");
    const QStringList lenders = {"--offer",
                                 "loan=300000,rate=6.5,months=360,fees=3000",
                                 "--offer",
                                 "loan=300000,rate=6.25,months=360,points=1",
                                 "--offer",
                                 "loan=300000,rate=6.0,months=360,points=2,"
                                 "financed-fees=1500"};
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--offer", fees, "--offer", plain, "--horizon", "24"},
         "Cheapest: B for months 1\u201324"},
        {{"--offer", fees, "--offer", plain}, "Cheapest: B for months 1\u201347, A from month 48"},
        {{"--offer", fees, "--offer", plain, "--horizon", "48"},
         "Cheapest: B for months 1\u201347, A from month 48"},
        {{"--offer", fees, "--offer", plain, "--horizon", "0"}, "Cheapest: B in month 0"},
        {lenders + QStringList{"--horizon", "60"}, "Cheapest: B for months 1\u201360"},
        {lenders + QStringList{"--horizon", "84"},
         "Cheapest: B for months 1\u201381, C from month 82"},
        {{"--offer", plain, "--offer", plain}, "Cheapest: A and B for months 1\u2013360"},
        {{"--offer", fees, "--offer", plain, "--offer", fees, "--horizon", "120"},
         "Cheapest: B for months 1\u201347, A and C from month 48"},
        {{"--offer", plain, "--offer", plain, "--offer", plain + ",name=Bank & Co"},
         "Cheapest: A, B and Bank & Co for months 1\u2013360"},
    };
    for (const auto& [options, says] : cases) {
        const CliOutcome outcome = Compare(options);
        const std::string what = options.join(' ').toStdString();
        ASSERT_EQ(outcome.status, 0) << what << outcome.err;
        EXPECT_THAT(outcome.out, testing::EndsWith("\n" + says + "\n")) << what;
    }
    // Offer B leads at 24 months, then falls behind for good: it never breaks even.
    EXPECT_THAT(Compare({"--offer", fees, "--offer", plain, "--horizon", "24"}).out,
                HasSubstr("\t\u2014\nB\t"));
    EXPECT_THAT(Compare({"--offer", fees, "--offer", plain, "--horizon", "24"}).out,
                HasSubstr("\tnever\n"));
}

// The first line names the horizon and, a field each, the offers cheapest
// when; the offers' inputs follow their results. Offer A's break-even, against
// itself, is empty like a never.
TEST(CompareCommand, TheCsvFileNamesTheHorizonTheCheapestAndTheInputs) {
    const CliOutcome outcome =
        Compare({"--offer", kPlain, "--offer", kPoints, "--offer",
                 "loan=300000,rate=6.5,months=360,fees=10,name=C 1", "--csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "horizon=360,cheapest=A:1-71,cheapest=B:72-360,,,,,,,,,,,,\r\n"
              "Offer,Payment,APR,Effective Rate,Total Paid,Total Interest,At Closing,"
              "Cost Over Horizon,Break-even,Loan,Rate,Months,Points,Closing Fees,Financed Fees\r\n"
              "A,1896.20,6.500,6.697,682636.71,382636.71,0.00,382636.71,,"
              "300000.00,6.500,360,0.000,0.00,0.00\r\n"
              "B,1847.15,6.394,6.584,664975.80,364975.80,4500.00,369475.80,72,"
              "300000.00,6.250,360,1.000,1500.00,0.00\r\n"
              // Dearer every month: it never breaks even.
              "C 1,1896.20,6.500,6.698,682636.71,382636.71,10.00,382646.71,,"
              "300000.00,6.500,360,0.000,10.00,0.00\r\n");

    EXPECT_THAT(Compare({"--offer", kPlain, "--offer",
                         "loan=300000,rate=6.0,months=360,points=2.5,financed-fees=1500", "--csv"})
                    .out,
                testing::EndsWith(",300000.00,6.000,360,2.500,0.00,1500.00\r\n"));
    // Equal offers: a field for each over the same months.
    EXPECT_THAT(Compare({"--offer", kPlain, "--offer", kPlain, "--horizon", "12", "--csv"}).out,
                testing::StartsWith("horizon=12,cheapest=A:1-12,cheapest=B:1-12,,,"));
}

// B is cheaper through A's 15 years and dearer after them, when A is repaid.
TEST(CompareCommand, BreakEvenIsSearchedThroughTheShorterTerm) {
    const CliOutcome outcome = Compare({"--offer", "loan=200000,rate=7,months=180", "--offer",
                                        "loan=200000,rate=4,months=360", "--horizon", "180"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, testing::ContainsRegex("\nB\t[^\n]*\t1\n"));
}

TEST(CompareCommand, TheCsvFileKeepsANameFromStartingAFormula) {
    const CliOutcome outcome =
        Compare({"--offer", kPlain + ",name=@SUM(1+1)*cmd|' /C calc'!A0", "--offer",
                 kPlain + ",name=-5", "--offer", kPlain + ",name==1+2", "--csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "horizon=360,cheapest=@SUM(1+1)*cmd|' /C calc'!A0:1-360,cheapest=-5:1-360,"
              "cheapest==1+2:1-360,,,,,,,,,,,\r\n"
              "Offer,Payment,APR,Effective Rate,Total Paid,Total Interest,At Closing,"
              "Cost Over Horizon,Break-even,Loan,Rate,Months,Points,Closing Fees,Financed Fees\r\n"
              "'@SUM(1+1)*cmd|' /C calc'!A0,1896.20,6.500,6.697,682636.71,382636.71,0.00,"
              "382636.71,,300000.00,6.500,360,0.000,0.00,0.00\r\n"
              "'-5,1896.20,6.500,6.697,682636.71,382636.71,0.00,382636.71,1,300000.00,6.500,360,"
              "0.000,0.00,0.00\r\n"
              "'=1+2,1896.20,6.500,6.697,682636.71,382636.71,0.00,382636.71,1,300000.00,6.500,360,"
              "0.000,0.00,0.00\r\n");
}

TEST(CompareCommand, ABadOfferIsRefusedWithTheOptionNamed) {
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--offer", kPlain}, "--compare needs two to four --offer, not 1"},
        {{"--offer", kPlain, "--offer", kPlain, "--offer", kPlain, "--offer", kPlain, "--offer",
          kPlain},
         "--compare needs two to four --offer, not 5"},
        {{"--offer", "loan=1000,rate=5", "--offer", kPlain},
         "--offer: 'loan=1000,rate=5' lacks months="},
        {{"--offer", kPlain + ",fees=-1", "--offer", kPlain}, "negative"},
        {{"--offer", kPlain, "--offer", kPlain + ",financed-fees=-5"}, "negative"},
        {{"--offer", kPlain + ",points=100", "--offer", kPlain}, "points"},
        {{"--offer", "loan=1000,rate=5,months=12,fees=1000", "--offer", kPlain},
         "leave no amount financed"},
        // Below half a cent the loan is 0.00: no fee is to blame.
        {{"--offer", "loan=0.004,rate=5,months=12", "--offer", kPlain},
         "--offer: 'loan=0.004,rate=5,months=12' The loan amount is not above 0.00.\n"},
        {{"--offer", "loan=0.005,rate=0,months=1,fees=0.01", "--offer", kPlain},
         "leave no amount financed"},
        {{"--offer", kPlain + ",colour=red", "--offer", kPlain}, "unknown key 'colour'"},
        {{"--offer", kPlain + ",rate=6", "--offer", kPlain}, "gives rate twice"},
        {{"--offer", kPlain + ",points", "--offer", kPlain}, "'points', not key=value"},
        {{"--offer", "loan=1e3x,rate=5,months=12", "--offer", kPlain}, "loan='1e3x', not a number"},
        {{"--offer", "loan=1000,rate=5,months=12.5", "--offer", kPlain}, "not a whole number"},
        {{"--offer", "loan=1000,rate=5,months=1000", "--offer", kPlain}, "--offer: "},
        {{"--offer", kPlain, "--offer", kPlain, "--horizon", "1201"}, "--horizon: '1201'"},
        {{"--offer", kPlain, "--offer", kPlain, "--horizon", "-1"}, "--horizon: '-1'"},
    };
    for (const auto& [options, says] : cases) {
        const CliOutcome outcome = Compare(options);
        const std::string what = options.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 64) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_THAT(outcome.err, HasSubstr("tarnquist: ")) << what;
        EXPECT_THAT(outcome.err, HasSubstr(says)) << what;
        EXPECT_EQ(ControlByteIn(outcome.err), "") << what;
    }
}

// A name is one line of plain text in the table, the CSV and the terminal, so
// a control character in it is refused; letters of any script, and the joiners
// and marks some scripts write with, are kept as they are.
TEST(CompareCommand, ANameWithAControlCharacterIsRefusedAndOthersAreKept) {
    const std::pair<QString, std::string> refused[] = {
        {"Bank\nof Hay", "Bank\\nof Hay"},
        {"Bank\tB", "Bank\\tB"},
        {"\x1b]0;pwned\aX", "\\x1b]0;pwned\\x07X"},
        {"Lender\r", "Lender\\r"},
        {"A\x7f", "A\\x7f"},
        {"A\u0085B", "A\\x85B"},
    };
    for (const auto& [name, shown] : refused) {
        const CliOutcome outcome =
            Compare({"--offer", kPlain + ",name=" + name, "--offer", kPlain});
        EXPECT_EQ(outcome.status, 64) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        EXPECT_THAT(outcome.err, HasSubstr("--offer: '"));
        EXPECT_THAT(outcome.err,
                    HasSubstr("has name='" + shown + "', which holds a control character"));
        EXPECT_EQ(ControlByteIn(outcome.err), "") << shown;
    }
    for (const QString name : {"Crédit Mutuel", "Ηπειρος", "\u0915\u094d\u200d\u0937", "A B"}) {
        const CliOutcome outcome =
            Compare({"--offer", kPlain + ",name=" + name, "--offer", kPlain});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("\n" + name.toStdString() + "\t$1,896.20\t"));
    }
}

// Fees that leave a cent financed make an effective rate of some 10^49 %; the
// file still writes it, as every number, as a plain decimal.
TEST(CompareCommand, TheCsvWritesEveryNumberAsAPlainDecimal) {
    const CliOutcome outcome = Compare({"--offer", "loan=1000,rate=5,months=12,fees=999.99",
                                        "--offer", "loan=1000,rate=5,months=12", "--csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("\r\nA,85.61,10273200.000,15520391853557889800" +
                                       std::string(30, '0') + ".000,1027.30,"));
    std::istringstream lines(outcome.out);
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line.substr(0, line.find('\r')));
        std::string field;
        std::getline(fields, field, ',');  // the name; break-even may be empty
        while (std::getline(fields, field, ','))
            EXPECT_THAT(field, testing::MatchesRegex("([0-9]+(\\.[0-9]+)?)?")) << line;
    }
}
