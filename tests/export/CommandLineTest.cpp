#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <sstream>
#include <vector>

#include "CliRun.h"
#include "ProgramRun.h"
#include "cli/CliOptions.h"
#include "cli/CommandLine.h"
#include "export/MathErrorText.h"
#include "tarnquist_config.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr char kVersionText[] =
    "tarnquist 1.6.14\n"
    "Copyright (C) 2000-2026 Pellmarrow Software\n"
    "License: GNU General Public License, version 3 or later (GPL-3.0-or-later)\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

struct BadOption {
    QStringList arguments;
    std::string says;
};

}  // namespace

TEST(CommandLine, LeavesPlainStartsAndToolkitOptionsToTheWindow) {
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"-platform", "offscreen"},
        {"--platform", "offscreen"},
        {"-style", "Fusion", "-reverse"},
        {"-style=Fusion", "--stylesheet=dark.qss"},
        {"-geometry", "800x600+0+0", "-display", ":1", "-qwindowtitle", "Loans"},
        {"-qwindowgeometry", "800x600", "-platformtheme", "gtk3", "-session", "abc"},
        {"-qwindowtitle", "--help"},
    };
    for (const std::vector<std::string>& line : lines) {
        std::vector<std::string> words = {"tarnquist"};
        words.insert(words.end(), line.begin(), line.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        EXPECT_FALSE(
            RunCommandLine(static_cast<int>(argv.size()), argv.data(), English).has_value())
            << testing::PrintToString(line);
    }
}

// Run as the real program without a display: a window it tried to make would
// abort it instead of ending with status 64.
TEST(CommandLine, TheProgramRefusesUnknownOptionsAndStrayArgumentsWithoutAWindow) {
    const std::vector<BadOption> cases = {
        {{"-x"}, "unknown option '-x'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"notes.txt"}, "unexpected argument 'notes.txt'"},
        {{""}, "unexpected argument ''"},
        {{"-platform", "offscreen", "notes.txt"}, "unexpected argument 'notes.txt'"},
        {{"-style", "Fusion", "-x"}, "unknown option '-x'"},
        {{"-platform"}, "'-platform' needs a value"},
        {{"-reverse", "--style"}, "'--style' needs a value"},
        {{"-style=Fusion", "--loan=5"}, "'--loan=5' needs a command such as --spread"},
    };
    for (const BadOption& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 64) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err, "tarnquist: " + c.says + "\n" +
                               "Usage: tarnquist [--help | --version | --spread [OPTION]... | "
                               "--schedule [OPTION]... | --compare [OPTION]...]\n"
                               "Try 'tarnquist --help' for more information.\n")
            << what;
    }
}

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
         "--mode is an option of --spread, not of --schedule"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--horizon", "12"},
         "--horizon is an option of --compare, not of --schedule"},
        {{"--spread", "--extra-from=3"},
         "--extra-from is an option of --schedule, not of --spread"},
        {{"--compare", "--loan", "5"},
         "--loan is an option of --spread and --schedule, not of --compare"},
        {{"--schedule", "--spread"}, "choose only one of the commands"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--lump", "13:100"},
         "--lump: A one-off extra payment falls in month 13, outside the term of 12 months."},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--lump", "3:-5"},
         "--lump: '-5' is negative"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--lump", "3"},
         "--lump: '3' is not MONTH:AMOUNT"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--extra", "-0.01"},
         "--extra: '-0.01' is negative"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--extra-from", "0"},
         "--extra-from: '0' is not a whole number of months from 1 to 1200"},
        {{"--schedule", "--loan", "100000", "--rate", "8", "--months", "360", "--extra", "100",
          "--extra-from", "361"},
         "--extra-from: The extra each month starts in month 361, after the term of 360 months."},
        {{"--schedule", "--loan", "100000", "--rate", "8", "--months", "360", "--extra-from",
          "400"},
         "--extra-from: The extra each month starts in month 400, after the term of 360 months."},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--extra", "1e13"},
         "--extra: '1e13' is too large for a repayment schedule"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--lump", "3:1e13"},
         "--lump: '1e13' is too large for a repayment schedule"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--first-payment",
          "2026-02-30"},
         "--first-payment: '2026-02-30' is not a date written YYYY-MM-DD"},
        {{"--schedule", "--loan", "1000", "--rate", "8", "--months", "12", "--first-payment",
          "9900-01-01"},
         "--first-payment: The first payment date is not a date from the year 1 to 9899."},
        // A value with control characters stays on one line, escaped, and a long
        // one is cut.
        {{"--spread", "--loan", "12\n34"}, "--loan: '12\\n34' is not a number"},
        {{"--spread", "--loan", "\x1b[31mred"}, "--loan: '\\x1b[31mred' is not a number"},
        {{"--spread", "--rate", "1\t2\r\u202e"}, "--rate: '1\\t2\\r\\u202e' is not a number"},
        {{"--spread", "--loan", QString(41, QLatin1Char('9')) + "x"},
         "--loan: '" + std::string(40, '9') + "...' is not a number"},
        {{"--spread", "--\x1b[2J"}, "Unknown option '\\x1b[2J'"},
        {{"--spread", "a\nb"}, "unexpected argument 'a\\nb'"},
        {{"a\x07"
          "b"},
         "unexpected argument 'a\\x07b'"},
    };
    for (const BadOption& c : cases) {
        const CliOutcome outcome = RunLine(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 64) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_THAT(outcome.err, StartsWith("tarnquist: ")) << what;
        EXPECT_THAT(outcome.err, HasSubstr(c.says)) << what;
        EXPECT_THAT(outcome.err, HasSubstr("\nUsage: tarnquist [--help | --version | --spread"))
            << what;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 3) << what;
        EXPECT_EQ(ControlByteIn(outcome.err), "") << what;
    }
}

// The last month of the term and the last amount below ten trillion are the
// plan's own; one month or one cent more is refused (above).
TEST(CommandLine, ExtrasUpToTheTermsLastMonthAndBelowTenTrillionAreTaken) {
    const QStringList loan = {"--schedule", "--loan", "1000", "--rate", "12", "--months", "3"};
    const struct {
        QStringList options;
        std::string lastRow;
    } cases[] = {
        {{"--extra", "100", "--extra-from", "3"}, "3\t$340.03\t$0.00\t$3.37\t$336.66\t$0.00\t"},
        {{"--extra", "100", "--extra-from", "2"}, "3\t$239.03\t$0.00\t$2.37\t$236.66\t$0.00\t"},
        {{"--lump", "3:1"}, "3\t$340.03\t$0.00\t$3.37\t$336.66\t$0.00\t"},
        {{"--extra", "9999999999999.99"}, "1\t$340.02\t$669.98\t$10.00\t$330.02\t$0.00\t"},
        {{"--lump", "1:9999999999999.99"}, "1\t$340.02\t$669.98\t$10.00\t$330.02\t$0.00\t"},
    };
    for (const auto& c : cases) {
        const std::string what = c.options.join(' ').toStdString();
        const CliOutcome outcome = RunLine(loan + c.options);
        ASSERT_EQ(outcome.status, 0) << what << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("\n" + c.lastRow)) << what;
    }
}

// Wherever a refusal quotes what was typed, the value is cut to 40 characters
// and its control characters escaped; and no refusal, of any kind, puts a
// control character but its line breaks on standard error.
TEST(CommandLine, EveryRefusalQuotesValuesCutAndEscapedAndWritesNoControlCharacter) {
    // 4 characters that would re-title a terminal, then 46 more.
    const QString hostile = QStringLiteral("\x1b]0;") + QString(46, QLatin1Char('x'));
    const std::string shown = "\\x1b]0;" + std::string(36, 'x') + "...";
    const QStringList loan = {"--schedule", "--loan", "1000", "--rate", "8", "--months", "12"};
    const QString offer = QStringLiteral("loan=1000,rate=5,months=12");
    const struct {
        QStringList arguments;
        std::string says;
    } cases[] = {
        {{hostile}, "unexpected argument '" + shown + "'"},
        {{"-" + hostile}, "unknown option '-" + shown.substr(0, shown.size() - 4) + "...'"},
        {{"--loan=" + hostile},
         "'--loan=\\x1b]0;" + std::string(29, 'x') + "...' needs a command such as --spread"},
        {{"--spread", "--" + hostile}, "Unknown option '" + shown + "'."},
        {{"--spread", hostile}, "unexpected argument '" + shown + "'"},
        {{"--spread", "--loan", hostile}, "--loan: '" + shown + "' is not a number"},
        {{"--spread", "--mode", hostile}, "--mode: '" + shown + "' is not one of"},
        {{"--spread", "--rate-step", hostile}, "--rate-step: '" + shown + "' is not one of"},
        {loan + QStringList{"--first-payment", hostile},
         "--first-payment: '" + shown + "' is not a date"},
        {loan + QStringList{"--extra", hostile}, "--extra: '" + shown + "' is not an amount"},
        {loan + QStringList{"--extra-from", hostile},
         "--extra-from: '" + shown + "' is not a number"},
        {loan + QStringList{"--lump", hostile}, "--lump: '" + shown + "' is not MONTH:AMOUNT"},
        {loan + QStringList{"--lump", "3:" + hostile}, "--lump: '" + shown + "' is not an amount"},
        {{"--compare", "--offer", hostile, "--offer", offer}, "--offer: '" + shown + "' has '"},
        {{"--compare", "--offer", offer + ",loan" + hostile + "=1", "--offer", offer},
         "has the unknown key 'loan" + shown.substr(0, shown.size() - 7) + "...'"},
        {{"--compare", "--offer", "rate=5,months=12,loan=" + hostile, "--offer", offer},
         "has loan='" + shown + "', not a number"},
        {{"--compare", "--offer", "loan=1,rate=5,months=" + hostile, "--offer", offer},
         "has months='" + shown + "', not a number"},
        {{"--compare", "--offer", "name=" + hostile + "," + offer, "--offer", offer},
         "has name='" + shown + "', which holds a control character"},
        {{"--compare", "--offer", offer, "--offer", offer, "--horizon", hostile},
         "--horizon: '" + shown + "' is not a number"},
        // The engine's refusals quote the offer, here with a name that reverses the text.
        {{"--compare", "--offer", "name=\u202e" + hostile.mid(4) + ",loan=0,rate=5,months=12",
          "--offer", offer},
         "--offer: 'name=\\u202e" + std::string(34, 'x') + "...' The loan amount is not above"},
    };
    for (const auto& c : cases) {
        const std::string what = Printable(c.arguments.join(' '));
        const CliOutcome outcome = RunLine(c.arguments);
        EXPECT_EQ(outcome.status, 64) << what;
        EXPECT_THAT(outcome.err, HasSubstr(c.says)) << what;
        EXPECT_EQ(ControlByteIn(outcome.err), "") << what;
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
        const CliOutcome outcome = RunLine(arguments);
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 3) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_EQ(outcome.err, std::string(kMathErrorText) + "\n") << what;
        EXPECT_EQ(ControlByteIn(outcome.err), "") << what;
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
        const CliOutcome outcome = RunLine(QStringList{"--schedule"} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.status, 65) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_EQ(outcome.err, "tarnquist: " + c.says + "\n") << what;
        EXPECT_EQ(ControlByteIn(outcome.err), "") << what;
    }
}

TEST(CommandLine, AScheduleIsItsRowsABlankLineAndItsTotals) {
    const CliOutcome outcome =
        RunLine({"--schedule", "--loan", "1000", "--rate", "12", "--months", "3"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // 1000 at 1% a month pays 340.02; the third month pays what is left.
    EXPECT_EQ(outcome.out,
              "Month\tPayment\tExtra\tInterest\tPrincipal\tBalance\tCumulative Interest\n"
              "1\t$340.02\t$0.00\t$10.00\t$330.02\t$669.98\t$10.00\n"
              "2\t$340.02\t$0.00\t$6.70\t$333.32\t$336.66\t$16.70\n"
              "3\t$340.03\t$0.00\t$3.37\t$336.66\t$0.00\t$20.07\n"
              "\n"
              "Total of 3 payments\t$1,020.07\n"
              "Total interest\t$20.07\n"
              "Principal\t$1,000.00\n"
              "Payoff\t3 months, last payment in month 3\n"
              "Months saved\t0\n"
              "Interest saved\t$0.00\n");
}

// Dates clamp to short months; the extras go to the balance after the payment,
// and the last month pays only what is owed.
TEST(CommandLine, AScheduleWithDatesAndExtrasSaysWhatTheySave) {
    const CliOutcome outcome =
        RunLine({"--schedule", "--loan", "1000", "--rate", "12", "--months", "3", "--first-payment",
                 "2027-01-31", "--extra", "100", "--extra-from", "2", "--lump", "1:200"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "Month\tDate\tPayment\tExtra\tInterest\tPrincipal\tBalance\tCumulative "
              "Interest\n"
              "1\t2027-01-31\t$340.02\t$200.00\t$10.00\t$330.02\t$469.98\t$10.00\n"
              "2\t2027-02-28\t$340.02\t$100.00\t$4.70\t$335.32\t$34.66\t$14.70\n"
              "3\t2027-03-31\t$35.01\t$0.00\t$0.35\t$34.66\t$0.00\t$15.05\n"
              "\n"
              "Total of 3 payments\t$1,015.05\n"
              "Total interest\t$15.05\n"
              "Principal\t$1,000.00\n"
              "Payoff\t3 months, last payment 31 March 2027\n"
              "Months saved\t0\n"
              "Interest saved\t$5.02\n");
    const CliOutcome csv =
        RunLine({"--schedule", "--loan", "1000", "--rate", "12", "--months", "3", "--first-payment",
                 "2027-01-31", "--lump", "1:200", "--lump", "2:50", "--recast", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_THAT(csv.out, StartsWith("loan=1000.00,rate=12.000,months=3,payment=340.02,"
                                    "first-payment=2027-01-31,lump=1:200.00 2:50.00,recast=yes,\r\n"
                                    "Month,Date,Payment,Extra,Interest,Principal,Balance,"
                                    "Cumulative Interest\r\n"));
}

TEST(CommandLine, HelpAndVersion) {
    const CliOutcome version = RunLine({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, kVersionText);

    for (const char* help : {"--help", "-h"}) {
        const CliOutcome outcome = RunLine({help});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        for (const char* option : {"--spread", "--mode MODE", "--loan X", "--rate R", "--months N",
                                   "--payment P", "--loan-step S", "--rate-step S",
                                   "--payment-step S", "--csv", "--version", "Exit status"})
            EXPECT_THAT(outcome.out, HasSubstr(option));
        EXPECT_THAT(
            outcome.out,
            HasSubstr(
                "\n  --schedule [--file FILE] --loan X --rate R --months N [--payment P]\n"
                "  [--first-payment YYYY-MM-DD] [--extra AMOUNT [--extra-from MONTH]] [--lump\n"
                "  MONTH:AMOUNT]... [--recast] [--csv]\n"));
        EXPECT_THAT(outcome.out, HasSubstr("\n  --compare [--file FILE] --offer\n"));
        EXPECT_THAT(outcome.out, HasSubstr("65 when the loan of --schedule is never repaid\n"
                                           "or the file of --file is no loan file, 66 when that "
                                           "file does not exist or\ncannot be read"));
        EXPECT_THAT(outcome.out,
                    testing::EndsWith(std::string("\n\nHome page: ") + tarnquist::config::kSiteUrl +
                                      "/Vornix/Vornix.htm\n"));
    }
    // Help wins over anything else on the line.
    EXPECT_EQ(RunLine({"--spread", "--bogus", "--help"}).status, 0);
}

// The manual page is written by hand; every option --help lists must be in its
// command's part of it, with the same value name, and in its synopsis.
TEST(CommandLine, TheManualPageHasEveryOptionOfHelpUnderItsCommand) {
    QFile file(QStringLiteral(TARNQUIST_MANUAL_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    const auto roff = [](QString text) { return text.replace('-', QStringLiteral("\\-")); };
    // The manual's part from `start` to the next heading after it.
    const auto part = [&manual](const QString& start) {
        const qsizetype from = manual.indexOf(start);
        if (from < 0) return QString();
        const QRegularExpression heading(QStringLiteral("\n\\.S[HS] "));
        const qsizetype to = manual.indexOf(heading, from + start.size());
        return manual.mid(from, to < 0 ? -1 : to - from);
    };
    const QString synopsis = part(QStringLiteral(".SH SYNOPSIS\n"));

    const QStringList help = QString::fromStdString(RunLine({"--help"}).out).split('\n');
    const QRegularExpression commandLine(QStringLiteral("^  --([a-z]+)( |$)"));
    const QRegularExpression optionLine(QStringLiteral("^    --([a-z-]+)(?: (\\S+))?(  |$)"));
    QString command;
    int options = 0;
    for (qsizetype i = 0; i < help.size(); ++i) {
        const QRegularExpressionMatch startsCommand = commandLine.match(help[i]);
        if (startsCommand.hasMatch() && i > 0 && help[i - 1].isEmpty()) {
            command = startsCommand.captured(1);
            continue;
        }
        const QRegularExpressionMatch option = optionLine.match(help[i]);
        if (!option.hasMatch()) continue;
        ASSERT_FALSE(command.isEmpty()) << help[i].toStdString();
        ++options;
        const QString name = roff(QStringLiteral("--") + option.captured(1));
        const QString value = option.captured(2);
        const QString item = value.isEmpty()
                                 ? QStringLiteral(".TP\n.B %1\n").arg(name)
                                 : QStringLiteral(".TP\n.BI %1 \" %2\"\n").arg(name, value);
        const QString section = part(QStringLiteral(".TP\n.B %1\n").arg(roff("--" + command)));
        EXPECT_TRUE(section.contains(item))
            << "--" << command.toStdString() << ": " << item.toStdString();
        const qsizetype at =
            synopsis.indexOf(QStringLiteral(".B tarnquist ") + roff("--" + command));
        const QString usage = synopsis.mid(at, synopsis.indexOf(QStringLiteral("\n.br"), at) - at);
        EXPECT_TRUE(usage.contains(
            QRegularExpression(QRegularExpression::escape(name) + QStringLiteral("(\\s|$)"))))
            << "synopsis of --" << command.toStdString() << ": " << name.toStdString();
    }
    EXPECT_EQ(options, 24);
    EXPECT_THAT(manual.toStdString(),
                HasSubstr(".BR \\-\\-spread ,\n.B \\-\\-schedule\nor\n.BR \\-\\-compare ,\n"));
}

TEST(CommandLine, DefaultsAreTheWindowsFirstValuesNotTheSettingsFile) {
    const CliOutcome outcome = RunLine({"--spread"});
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
    EXPECT_EQ(version.out, kVersionText);

    const ProgramRun schedule =
        RunProgram({"--schedule", "--loan=2400", "--rate=0", "--months=24", "--csv"});
    EXPECT_EQ(schedule.status, 0) << schedule.err;
    EXPECT_THAT(schedule.out,
                StartsWith("loan=2400.00,rate=0.000,months=24,payment=100.00,,,\r\n"));

    const ProgramRun notRepaid =
        RunProgram({"--schedule", "--loan=2400", "--rate=5", "--months=24", "--payment=10"});
    EXPECT_EQ(notRepaid.status, 65);
    EXPECT_EQ(notRepaid.out, "");
    EXPECT_THAT(notRepaid.err, HasSubstr("never repaid"));
}

// Many users keep English words with their own formats; the interface language
// must not change how amounts are written.
TEST(CommandLine, CurrencyTextsFollowTheRegionalFormatsWhateverTheLanguage) {
    const struct {
        const char* locale;
        const char* totals;
    } cases[] = {
        {"de_DE.UTF-8", "Payment\t786,70 \u20ac\nTotal Amount Paid\t283.212,15 \u20ac\n"},
        {"fr_FR.UTF-8", "Payment\t786,70 \u20ac\nTotal Amount Paid\t283 212,15 \u20ac\n"},
        {"en_US.UTF-8", "Payment\t$786.70\nTotal Amount Paid\t$283,212.15\n"},
        {"C", "Payment\t$786.70\nTotal Amount Paid\t$283,212.15\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const locale_t installed = newlocale(LC_ALL_MASK, c.locale, static_cast<locale_t>(nullptr));
        ASSERT_NE(installed, static_cast<locale_t>(nullptr))
            << "the locale is not installed; scripts/install-deps generates it";
        freelocale(installed);
        const ProgramRun plain = RunProgram({"--spread"}, c.locale);
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_THAT(plain.out, HasSubstr(c.totals));
        for (const char* language : {"en", "en_US:en", "de", "fr_FR:fr"}) {
            const ProgramRun run = RunProgram({"--spread"}, c.locale, language);
            EXPECT_EQ(run.status, 0) << language;
            EXPECT_EQ(run.out, plain.out) << language;
        }
    }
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
