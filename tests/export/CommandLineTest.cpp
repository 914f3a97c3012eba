#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <sstream>
#include <vector>

#include "ProgramRun.h"
#include "ui/CommandLine.h"
#include "ui/MathErrorText.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunLine(QStringList arguments) {
    arguments.prepend(QStringLiteral("tarnquist"));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunArguments(arguments, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(CommandLine, LeavesPlainStartsAndToolkitOptionsToTheWindow) {
    char program[] = "tarnquist";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* alone[] = {program};
    char* toolkit[] = {program, platform, offscreen};
    EXPECT_FALSE(RunCommandLine(1, alone).has_value());
    EXPECT_FALSE(RunCommandLine(3, toolkit).has_value());
}

struct BadOption {
    QStringList arguments;
    std::string says;
};

TEST(CommandLine, ABadOptionPrintsAUsageLineAndNothingElse) {
    const std::vector<BadOption> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--loan", "5"}, "'--loan' needs a command such as --spread"},
        {{"--spread", "--bogus"}, "Unknown option 'bogus'"},
        {{"--spread", "--loan"}, "Missing value after '--loan'"},
        {{"--spread", "--loan", "lots"}, "--loan: 'lots' is not a number"},
        {{"--spread", "--payment", "1,000"}, "--payment: '1,000' is not a number"},
        {{"--spread", "--mode", "sideways"},
         "--mode: 'sideways' is not one of payment, loan, rate, term"},
        {{"--spread", "--rate-step", "0.3"},
         "--rate-step: '0.3' is not one of 1/8, 1/4, 3/8, 1/2, 5/8, 3/4, 7/8, 1"},
        {{"--spread", "--loan-step", "1500"},
         "--loan-step: '1500' is not one of 100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000"},
        {{"--spread", "--payment-step", "1/2"}, "--payment-step: '1/2' is not one of 10, 25"},
        {{"--spread", "--months", "360.5"}, "not a whole number of months from 1 to 999"},
        {{"--spread", "--months", "0"}, "not a whole number of months from 1 to 999"},
        {{"--spread", "--months", "1000"}, "not a whole number of months from 1 to 999"},
        {{"--spread", "--rate", "-1"}, "--rate: '-1' is negative"},
        {{"--spread", "extra"}, "unexpected argument 'extra'"},
        {{"--schedule", "--rate", "8", "--months", "360"}, "--schedule needs --loan"},
        {{"--schedule", "--loan", "1000", "--months", "360"}, "--schedule needs --rate"},
        {{"--schedule", "--loan", "1000", "--rate", "8"}, "--schedule needs --months"},
        {{"--schedule", "--loan", "1k", "--rate", "8", "--months", "12"},
         "--loan: '1k' is not a number"},
        {{"--schedule", "--loan", "1000", "--rate", "-0.5", "--months", "12"},
         "--rate: '-0.5' is negative"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "1201"},
         "--months: '1201' is not a whole number of months from 1 to 1200"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12.5"},
         "not a whole number of months from 1 to 1200"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--payment", "ten"},
         "--payment: 'ten' is not a number"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--mode", "term"},
         "Unknown option 'mode'"},
        {{"--schedule", "--spread"}, "choose only one of the commands"},
    };
    for (const BadOption& c : cases) {
        const Outcome outcome = RunLine(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 64) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_THAT(outcome.err, StartsWith("tarnquist: ")) << what;
        EXPECT_THAT(outcome.err, HasSubstr(c.says)) << what;
        EXPECT_THAT(outcome.err, HasSubstr("\nUsage: tarnquist [--help | --version | --spread"))
            << what;
    }
}

TEST(CommandLine, InputsWithoutAValidResultGiveTheMathErrorAndStatusThree) {
    const QStringList cases[] = {
        // Row 1 pairs a loan of -250 with a payment of 561.70: the rate solver
        // fails at the first body cell, after the headers are written.
        {"--spread", "--mode", "rate", "--loan", "1000", "--loan-step", "250"},
        // The payment the window would calculate overflows.
        {"--schedule", "--loan", "100000", "--rate", "1e308", "--months", "12"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome outcome = RunLine(arguments);
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 3) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_EQ(outcome.err, std::string(kMathErrorText) + "\n") << what;
    }
}

// The engine's reason goes to standard error as it is, and no part of a schedule
// to standard output.
TEST(CommandLine, ALoanThatIsNeverRepaidSaysWhyWithStatusSixtyFive) {
    const struct {
        QStringList arguments;
        std::string says;
    } cases[] = {
        {{"--loan", "0", "--rate", "8", "--months", "12"},
         "The loan amount is not above 0.00: there is nothing to repay."},
        {{"--loan", "-500", "--rate", "8", "--months", "12", "--payment", "100"},
         "The loan amount is not above 0.00: there is nothing to repay."},
        {{"--loan", "100000", "--rate", "8.75", "--months", "360", "--payment", "729.17"},
         "The payment is not above the first month's interest, so the loan is never repaid."},
        {{"--loan", "1e13", "--rate", "8", "--months", "12"},
         "The amounts are too large for a repayment schedule."},
        {{"--loan", "1000", "--rate", "1e7", "--months", "12"},
         "The rate is too large for a repayment schedule."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunLine(QStringList{"--schedule"} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 65) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_EQ(outcome.err, "tarnquist: " + c.says + "\n") << what;
    }
}

TEST(CommandLine, AScheduleIsItsRowsABlankLineAndItsTotals) {
    const Outcome outcome =
        RunLine({"--schedule", "--loan", "1000", "--rate", "12", "--months", "3"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // 1000 at 1% a month pays 340.02; the third month pays what is left.
    EXPECT_EQ(outcome.out,
              "Month\tPayment\tInterest\tPrincipal\tBalance\tCumulative Interest\n"
              "1\t$340.02\t$10.00\t$330.02\t$669.98\t$10.00\n"
              "2\t$340.02\t$6.70\t$333.32\t$336.66\t$16.70\n"
              "3\t$340.03\t$3.37\t$336.66\t$0.00\t$20.07\n"
              "\n"
              "Total of 3 payments\t$1,020.07\n"
              "Total interest\t$20.07\n"
              "Principal\t$1,000.00\n");
}

TEST(CommandLine, HelpAndVersion) {
    const Outcome version = RunLine({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarnquist 1.6.14\n");

    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = RunLine({help});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        for (const char* option : {"--spread", "--mode MODE", "--loan X", "--rate R", "--months N",
                                   "--payment P", "--loan-step S", "--rate-step S",
                                   "--payment-step S", "--csv", "--version", "Exit status"})
            EXPECT_THAT(outcome.out, HasSubstr(option));
        EXPECT_THAT(
            outcome.out,
            HasSubstr("\n  --schedule --loan X --rate R --months N [--payment P] [--csv]\n"));
        EXPECT_THAT(outcome.out, HasSubstr("65 when the loan of --schedule is never repaid"));
    }
    // Help wins over anything else on the line.
    EXPECT_EQ(RunLine({"--spread", "--bogus", "--help"}).status, 0);
}

TEST(CommandLine, DefaultsAreTheWindowsFirstValuesNotTheSettingsFile) {
    const Outcome outcome = RunLine({"--spread"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "Loan / Rate\t7.25%\t7.75%\t8.25%\t8.75%\t9.25%\t9.75%\t10.25%");
    EXPECT_THAT(lines[1], StartsWith("$95,000\t$648.07\t"));
    EXPECT_THAT(lines[6], HasSubstr("\t$786.70\t"));
    EXPECT_THAT(lines[11], StartsWith("$105,000\t"));
    EXPECT_THAT(lines[11], testing::EndsWith("\t$940.91"));
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "Payment\t$786.70");
    EXPECT_EQ(lines[14], "Total Amount Paid\t$283,212.15");
    EXPECT_EQ(lines[15], "Interest Paid\t$183,212.15");
}

TEST(CommandLine, TheProgramRunsWithoutADisplayAndGivesItsStatuses) {
    const ProgramRun spread = RunProgram({"--spread", "--mode", "term"});
    EXPECT_EQ(spread.status, 0) << spread.err;
    EXPECT_THAT(spread.out, StartsWith("Loan / Pmt\t$561.70\t"));
    EXPECT_THAT(spread.out, HasSubstr("\nMonths\t360\n"));

    const ProgramRun bad = RunProgram({"--spread", "--rate-step", "2"});
    EXPECT_EQ(bad.status, 64);
    EXPECT_EQ(bad.out, "");
    EXPECT_THAT(bad.err, HasSubstr("Usage: tarnquist"));

    const ProgramRun math =
        RunProgram({"--spread", "--mode=rate", "--loan=1000", "--loan-step=250"});
    EXPECT_EQ(math.status, 3);
    EXPECT_EQ(math.out, "");
    EXPECT_EQ(math.err, std::string(kMathErrorText) + "\n");

    const ProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarnquist 1.6.14\n");

    const ProgramRun schedule =
        RunProgram({"--schedule", "--loan=2400", "--rate=0", "--months=24", "--csv"});
    EXPECT_EQ(schedule.status, 0) << schedule.err;
    EXPECT_THAT(schedule.out, StartsWith("loan=2400.00,rate=0.000,months=24,payment=100.00,,\r\n"));

    const ProgramRun notRepaid =
        RunProgram({"--schedule", "--loan=2400", "--rate=5", "--months=24", "--payment=10"});
    EXPECT_EQ(notRepaid.status, 65);
    EXPECT_EQ(notRepaid.out, "");
    EXPECT_THAT(notRepaid.err, HasSubstr("never repaid"));
}

TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_FAIL() << "/dev/full is missing";
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TARNQUIST_PROGRAM), {QStringLiteral("--spread")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 74);
    EXPECT_THAT(process.readAllStandardError().toStdString(), HasSubstr("could not be written"));
}
