// tarnquist --schedule --file and --compare --file: a loan file prints as the
// same options would, the options given with it change its values, and a file
// that cannot be read or used ends with its status and one line naming it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "ProgramRun.h"
#include "cli/CommandLine.h"

using testing::HasSubstr;

namespace {

// What a caller of the program can see. The two streams are kept apart because a refusal must
// leave the standard output empty.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a command line inside the test process and catches both streams in strings. The program's
// name is put in front because the arguments are expected to begin with it, as in a real call; the
// list is taken by value so the caller's copy stays as it was.
Outcome RunLine(QStringList arguments) {
    arguments.prepend(QStringLiteral("tarnquist"));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunArguments(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Sets every value that the option list of the first test sets, with "keepTerm" standing for
// --recast. The amount 2500.5 is a JSON number, which the matching option writes as 2500.50; both
// must come to the same amount.
const char kSchedule[] = R"({"format": "1.0", "schedule": {
    "loan": 200000, "rate": 6, "months": 240, "payment": 1500,
    "firstPayment": "2027-01-31", "monthlyExtra": 100, "monthlyExtraFrom": 13,
    "oneOffs": [{"month": 24, "amount": 5000}, {"month": 36, "amount": 2500.5}],
    "afterOneOff": "keepTerm"}})";

// The first offer leaves out points and fees and the second gives all of them, so that both the
// defaults and the given values are compared with --offer.
const char kComparison[] = R"({"format": "1.0", "comparison": {"horizon": 84, "offers": [
    {"name": "Hausbank", "loan": 300000, "rate": 6.5, "months": 360},
    {"name": "Broker", "loan": 300000, "rate": 6.25, "months": 360, "points": 1,
     "closingFees": 1500, "financedFees": 800}]}})";

class LoanFileCommand : public testing::Test {
protected:
    // Returns the full path for use as an argument. The file is closed when `file` goes out of
    // scope on return, so the content is on disk before the program reads it. A failed open is an
    // EXPECT because ASSERT works only in functions that return void.
    QString Written(const QString& name, const QByteArray& content) const {
        QFile file(FDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Each test has its own folder, removed with everything in it when the fixture is destroyed.
    QTemporaryDir FDir;
};

}  // namespace

// The file's values and the options that say the same print the same, the
// table and the CSV file alike; an option given with the file changes only
// its own value, and --lump and --offer replace the file's lists.
TEST_F(LoanFileCommand, AFilePrintsAsItsOptionsWouldAndOptionsChangeItsValues) {
    const QString schedule = Written("plan.tarnquist", kSchedule);
    const QString comparison = Written("offers.tarnquist", kComparison);
    // The values of kSchedule as options, without its one-off payments. The cases add those as
    // --lump, because one case replaces them.
    const QStringList plan = {"--loan",          "200000",     "--rate",    "6",
                              "--months",        "240",        "--payment", "1500",
                              "--first-payment", "2027-01-31", "--extra",   "100",
                              "--extra-from",    "13",         "--recast"};
    const QStringList offerA = {"--offer", "name=Hausbank,loan=300000,rate=6.5,months=360"};
    const QStringList offerB = {
        "--offer",
        "name=Broker,loan=300000,rate=6.25,months=360,points=1,fees=1500,financed-fees=800"};
    // Each row holds a command line with --file and one without it that must print the same. In
    // the third row, --extra 50 and --months 300 follow the plan's 100 and 240 and win as the
    // later values, and 12:1000 is the only lump left, so the file's two are replaced and not
    // joined. The last row gives the offers in reverse: the output follows the options, with two
    // offers and not four, while the horizon of 84 still comes from the file.
    const struct {
        QStringList fromFile;
        QStringList fromOptions;
    } cases[] = {
        {{"--schedule", "--file", schedule},
         QStringList{"--schedule"} + plan +
             QStringList{"--lump", "24:5000", "--lump", "36:2500.50"}},
        {{"--schedule", "--file", schedule, "--csv"},
         QStringList{"--schedule", "--csv"} + plan +
             QStringList{"--lump", "24:5000", "--lump", "36:2500.50"}},
        {{"--schedule", "--file", schedule, "--extra", "50", "--lump", "12:1000", "--months",
          "300"},
         QStringList{"--schedule"} + plan +
             QStringList{"--extra", "50", "--lump", "12:1000", "--months", "300"}},
        {{"--compare", "--file", comparison, "--horizon", "120"},
         QStringList{"--compare", "--horizon", "120"} + offerA + offerB},
        {{"--compare", "--file", comparison, "--csv"},
         QStringList{"--compare", "--horizon", "84", "--csv"} + offerA + offerB},
        {QStringList{"--compare", "--file", comparison} + offerB + offerA,
         QStringList{"--compare", "--horizon", "84"} + offerB + offerA},
    };
    for (const auto& [fromFile, fromOptions] : cases) {
        const Outcome file = RunLine(fromFile);
        const Outcome options = RunLine(fromOptions);
        // Checked first and as an assertion, since two runs that both fail would print the same
        // nothing and pass the comparison below.
        ASSERT_EQ(options.status, 0) << options.err;
        EXPECT_EQ(file.status, 0) << file.err;
        EXPECT_EQ(file.out, options.out) << fromFile.join(' ').toStdString();
    }
    // A name with a comma, which --offer could not carry, comes through.
    const QString comma =
        Written("comma.tarnquist",
                QByteArray(kComparison).replace("\"Hausbank\"", "\"Hausbank, Filiale 3\""));
    // The line break before the name and the tab after it show that the comma neither cut the name
    // nor started a new field. The payment is that of 300,000 at 6.5% over 360 months.
    EXPECT_THAT(RunLine({"--compare", "--file", comma}).out,
                HasSubstr("\nHausbank, Filiale 3\t$1,896.20\t"));
}

// The path is the third argument in every case, and the check of the message relies on that. An
// added case must keep this order.
TEST_F(LoanFileCommand, AFileThatCannotBeUsedEndsWithItsStatusAndALineNamingIt) {
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("folder.tarnquist")));
    const QString missing = FDir.filePath(QStringLiteral("missing.tarnquist"));
    const QString folder = FDir.filePath(QStringLiteral("folder.tarnquist"));
    // Its first character cannot begin a JSON value, hence the refusal at byte 1.
    const QString text = Written("notes.tarnquist", "Loan 100000\n");
    // Holds nothing but the format, so the format number alone must lead to the refusal.
    const QString newer = Written("newer.tarnquist", R"({"format": "2.0"})");
    const QString plan = Written("plan.tarnquist", kSchedule);
    const QString offers = Written("offers.tarnquist", kComparison);
    // Month 13 is a month the file format accepts; it is wrong only against the term of 12. The
    // refusal therefore comes from checking the plan, and is worded as it is for options, with
    // "schedule: " in front.
    const QString oneOffAfterTerm = Written(
        "late.tarnquist", R"({"format": "1.0", "schedule": {"loan": 1000, "rate": 5, "months": 12,
                              "oneOffs": [{"month": 13, "amount": 10}]}})");
    // Closing fees of 1,000 use up the whole loan of 1,000, so nothing is left as the amount
    // financed. Only the second offer is wrong, and the message counts from zero: offers[1].
    const QString noAmountFinanced =
        Written("fees.tarnquist", R"({"format": "1.0", "comparison": {"offers": [
                              {"loan": 1000, "rate": 5, "months": 12},
                              {"loan": 1000, "rate": 5, "months": 12, "closingFees": 1000}]}})");
    // The status tells three kinds of failure apart: 66 when the file cannot be read, 65 when its
    // content cannot be used, and 64 when a valid file lacks the part that the command needs.
    const struct {
        QStringList arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"--schedule", "--file", missing}, 66, ": No such file or directory"},
        {{"--compare", "--file", folder}, 66, ": it is not a regular file"},
        {{"--compare", "--file", text}, 65, ": it is not JSON (illegal value at byte 1)"},
        {{"--schedule", "--file", newer},
         65,
         ": it is written in format 2.0 by a newer Tarnquist; this version reads format 1.x"},
        {{"--schedule", "--file", oneOffAfterTerm},
         65,
         ": schedule: A one-off extra payment falls in month 13, outside the term of 12 months."},
        {{"--compare", "--file", noAmountFinanced}, 65, ": comparison.offers[1]: "},
        {{"--compare", "--file", plan}, 64, "' has no comparison, so --compare needs --offer"},
        {{"--schedule", "--file", offers}, 64, "' has no schedule, so --schedule needs --loan"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const Outcome outcome = RunLine(arguments);
        EXPECT_EQ(outcome.status, status) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        // A usage error quotes the file and adds the usage lines; the others are one line.
        const bool usage = status == 64;
        // Only the start is compared, because the usage lines or the rest of a reason may follow.
        // For status 64 the path stands in quotes: the opening one is added here and the closing
        // one begins the case's message.
        EXPECT_THAT(outcome.err, testing::StartsWith((usage ? "tarnquist: '" : "tarnquist: ") +
                                                     arguments.at(2).toStdString() + message));
        // Exactly one line break means one line in all, which a script can take as the whole
        // message.
        if (!usage) {
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        }
    }
}

// Goes through RunProgram instead of RunLine, so it covers the way from the program's start to its
// exit status. The file name contains a space and must come back unchanged. The error output is
// compared as a whole, so one extra line from anywhere would fail the test.
TEST_F(LoanFileCommand, TheProgramEndsWithNoInputForAMissingFileAndOpensNoWindow) {
    const QString missing = FDir.filePath(QStringLiteral("Mortgage 2027.tarnquist"));
    const ProgramRun run = RunProgram({"--compare", "--file", missing});
    EXPECT_EQ(run.status, 66);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnquist: " + missing.toStdString() + ": No such file or directory\n");
}
