// The loan file: what is saved reads back the same, what a newer version added
// survives a save, and files that are no loan file are refused with the file's
// name and the reason.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "ProgramRun.h"
#include "engine/increments.h"
#include "export/LoanFile.h"

using exporting::LoanFile;
using exporting::LoanFileError;
using testing::HasSubstr;

namespace {

// Seventeen significant digits tell any two different doubles apart, so a value changed in its
// last bit by the round trip still shows. The longest such text has 24 characters, which leaves
// room in the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Every value of the file, so that a value lost on the way shows as a difference.
std::string Described(const LoanFile& file) {
    const engine::SpreadInputs& in = file.calculator;
    std::string text = "mode " + std::to_string(static_cast<int>(in.mode)) + " " +
                       Number(in.values.loan) + " " + Number(in.values.rate) + " " +
                       Number(in.values.months) + " " + Number(in.values.payment) + " steps " +
                       std::to_string(in.rowStep) + " " + std::to_string(in.columnStep) + "\n";
    // A part that is absent adds no text, so a part lost or invented by the round trip changes the
    // description.
    if (file.schedule) {
        const exporting::SchedulePlan& s = *file.schedule;
        text += "schedule " + Number(s.loan.loan) + " " + Number(s.loan.annualRatePercent) + " " +
                Number(s.loan.months) + " payment " +
                (s.payment ? Number(*s.payment) : std::string("none")) + " first ";
        // Without a date nothing follows the word "first", which differs from every date.
        if (s.plan.firstPayment) {
            const engine::Date date = *s.plan.firstPayment;
            text += std::to_string(int(date.year())) + "-" +
                    std::to_string(unsigned(date.month())) + "-" +
                    std::to_string(unsigned(date.day()));
        }
        // The extras are whole cents and are written as integers, so a single cent of difference
        // shows.
        text += " extra " + std::to_string(s.plan.monthlyExtra) + " from " +
                std::to_string(s.plan.monthlyExtraFrom) + " after " +
                std::to_string(static_cast<int>(s.plan.afterOneOff)) + " one-offs";
        // Written in the order of the list, so that a save which sorted the payments would be
        // noticed too.
        for (const engine::OneOffExtra& oneOff : s.plan.oneOffs)
            text += " " + std::to_string(oneOff.month) + ":" + std::to_string(oneOff.amount);
        text += "\n";
    }
    // A missing horizon is written as "none", because a horizon of 0 months is a valid value and
    // must not be taken for it.
    if (file.comparison) {
        text += "horizon " +
                (file.comparison->horizonMonths ? std::to_string(*file.comparison->horizonMonths)
                                                : std::string("none")) +
                "\n";
        // The quotes around the name make an empty name or a space at its end visible.
        for (const engine::Offer& o : file.comparison->offers)
            text += "offer '" + o.name + "' " + Number(o.loan) + " " + Number(o.annualRatePercent) +
                    " " + std::to_string(o.months) + " " + Number(o.pointsPercent) + " " +
                    Number(o.closingFees) + " " + Number(o.financedFees) + "\n";
    }
    return text;
}

// A file with every part set to random values the reader takes, seeded so
// that a failure repeats.
class RandomFiles {
public:
    explicit RandomFiles(unsigned seed) : FRandom(seed) {}

    // Draws the mode first, because the number of steps to choose from depends on it. Every range
    // stays within what the reader accepts; a wider one would end the test with a refusal and not
    // with a difference.
    LoanFile Next() {
        LoanFile file;
        file.calculator.mode = engine::kModes.at(Below(4));
        // In the order loan, rate, months, payment. The loan and the payment may be negative here
        // and the months may be a fraction, unlike in an offer, where the months must be whole.
        file.calculator.values = {Real(-1e12, 1e12), Real(0, 100), Real(1, 999), Real(-1e6, 1e6)};
        const engine::ModeDescription& mode = engine::Describe(file.calculator.mode);
        // The step is an index into the list that belongs to the mode's rows, so it must stay
        // below that list's count. The file holds the step as text such as "1/8", and the index
        // has to survive the way there and back.
        file.calculator.rowStep = Below(engine::IncrementCount(mode.rows.step));
        file.calculator.columnStep = Below(engine::IncrementCount(mode.columns.step));
        // Three files in four have a schedule, and the same goes for the comparison below, so
        // files with both, with one and with neither all occur.
        if (Below(4) != 0) file.schedule = Schedule();
        if (Below(4) != 0) file.comparison = Offers();
        return file;
    }

private:
    // Gives 0 to count - 1, so `count` must be at least 1: the distribution requires its lower
    // bound not to exceed its upper one. Below(4) gives 0, 1, 2 or 3.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }
    // The upper bound itself is not drawn.
    double Real(double lowest, double highest) {
        return std::uniform_real_distribution<double>(lowest, highest)(FRandom);
    }
    // The largest amount is 9,999,999,999,999.99, which has 15 significant digits. A double keeps
    // that many, so an amount written as a JSON number can be read back to the same cent.
    engine::Cents Cents() {
        return std::uniform_int_distribution<engine::Cents>(0, 999'999'999'999'999)(FRandom);
    }

    // Each optional value is left out about half the time, so that files with and without it are
    // both tested.
    exporting::SchedulePlan Schedule() {
        exporting::SchedulePlan schedule;
        schedule.loan = {Real(0, 1e9), Real(0, 30), Real(1, 1200), 0};
        if (Below(2) != 0) schedule.payment = Real(0, 1e7);
        engine::ExtraPlan& plan = schedule.plan;
        // The year runs from 1 to 9899, the range the reader accepts. The day ends at 28, so that
        // it exists in every month, February included.
        if (Below(2) != 0)
            plan.firstPayment = engine::Date{std::chrono::year(1 + Below(9899)),
                                             std::chrono::month(unsigned(1 + Below(12))),
                                             std::chrono::day(unsigned(1 + Below(28)))};
        plan.monthlyExtra = Cents();
        plan.monthlyExtraFrom = 1 + Below(1200);
        // Gives 0 to 29 payments. Months are drawn independently, so the same month can occur
        // twice and in any order, and the file must keep that.
        for (int i = Below(30); i > 0; --i) plan.oneOffs.push_back({1 + Below(1200), Cents()});
        if (Below(2) != 0) plan.afterOneOff = engine::AfterOneOff::KeepTerm;
        return schedule;
    }

    // Makes 2 to 4 offers, the only counts a file may hold.
    exporting::OfferSet Offers() {
        exporting::OfferSet comparison;
        // The names cover the cases that need care in JSON: an empty text, quotes that have to be
        // escaped, and letters beyond ASCII.
        const std::string names[] = {"", "A", "Bank \"Nord\", 2%", "Kreditinstitut Müller \u00e9"};
        for (int i = 2 + Below(3); i > 0; --i)
            comparison.offers.push_back({names[Below(4)], Real(0, 1e12), Real(0, 100),
                                         1 + Below(999), Real(0, 99.999), Real(0, 1e6),
                                         Real(0, 1e6)});
        // Runs from 0 to 1200, both included.
        if (Below(2) != 0) comparison.horizonMonths = Below(1201);
        return comparison;
    }

    // Shared by all draws, so an added or moved draw changes every value after it. The standard
    // fixes the numbers of this generator but not how the distributions use them, so another
    // standard library may give other files for the same seed.
    std::mt19937 FRandom;
};

class LoanFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return FDir.filePath(name); }
    // The file is closed when the function returns, so the reader meets the complete content.
    QString Written(const QString& name, const QByteArray& content) const {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir FDir;
};

// What the reader refuses, and why.
LoanFileError Refusal(const std::function<void()>& read) {
    // Only LoanFileError counts as a refusal. An exception of another type passes through and
    // fails the test.
    try {
        read();
    } catch (const LoanFileError& error) {
        return error;
    }
    ADD_FAILURE() << "read without a refusal";
    // Reached only when nothing was thrown. The failure is already recorded, and the empty error
    // lets the loop go on to its next case.
    return {LoanFileError::Kind::Invalid, QString(), QString()};
}

QByteArray Json(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

// Starts from a calculator the reader accepts and changes one member: insert replaces a key that
// exists and adds one that does not. With a single change, a refusal can only be about that
// member.
QJsonObject Calculator(const QString& key, const QJsonValue& value) {
    QJsonObject calculator{{"mode", "payment"},  {"loan", 100000},   {"rate", 8.75},
                           {"months", 360},      {"payment", 786.7}, {"rowStep", "1000"},
                           {"columnStep", "1/8"}};
    calculator.insert(key, value);
    return {{"format", "1.0"}, {"calculator", calculator}};
}

// The same offer stands twice, because a comparison needs at least two. Both hold the changed
// member, and the refusal names the first, offers[0].
QJsonObject OfferFile(const QString& key, const QJsonValue& value) {
    QJsonObject offer{{"loan", 300000}, {"rate", 6.5}, {"months", 360}};
    offer.insert(key, value);
    return {{"format", "1.0"}, {"comparison", QJsonObject{{"offers", QJsonArray{offer, offer}}}}};
}

// Holds just the three loan values and the changed member; the other members of a schedule may be
// left out.
QJsonObject ScheduleFile(const QString& key, const QJsonValue& value) {
    QJsonObject schedule{{"loan", 100000}, {"rate", 8.75}, {"months", 360}};
    schedule.insert(key, value);
    return {{"format", "1.0"}, {"schedule", schedule}};
}

// Every entry is valid by itself, so a refusal can only be about their number.
QJsonArray OneOffs(int count) {
    QJsonArray oneOffs;
    for (int i = 0; i < count; ++i) oneOffs.append(QJsonObject{{"month", 1}, {"amount", 1}});
    return oneOffs;
}

}  // namespace

TEST_F(LoanFileTest, WhatIsSavedReadsBackTheSame) {
    RandomFiles random(20261218);
    const QString path = PathOf(QStringLiteral("Mortgage 2027.tarnquist"));
    // All 200 files go to the same path, so each save also has to replace the one before
    // completely, even when that was longer.
    for (int i = 0; i < 200; ++i) {
        const LoanFile saved = random.Next();
        exporting::WriteLoanFile(path, saved);
        const LoanFile read = exporting::ReadLoanFile(path);
        // Stops at the first difference. With the fixed seed, the number of the file is enough to
        // find it again.
        ASSERT_EQ(Described(read), Described(saved)) << "file " << i;
    }
}

// A newer minor version's members, at the top and inside the parts, stay
// through a read and a save, and so does its format number.
TEST_F(LoanFileTest, MembersOfANewerMinorVersionAreWrittenBack) {
    QJsonObject offer{{"loan", 300000}, {"rate", 6.5}, {"months", 360}, {"broker", "Ann"}};
    const QJsonObject newer{
        {"format", "1.7"},
        {"notes", "call the bank on Monday"},
        {"calculator", Calculator("colour", "green").value("calculator")},
        {"schedule", QJsonObject{{"loan", 1000},
                                 {"rate", 5},
                                 {"months", 12},
                                 {"firstPayment", "2027-01-31"},
                                 {"oneOffs", QJsonArray{QJsonObject{
                                                 {"month", 2}, {"amount", 100}, {"why", "bonus"}}}},
                                 {"insurance", 12.5}}},
        {"comparison", QJsonObject{{"offers", QJsonArray{offer, offer}}, {"currency", "EUR"}}}};
    // Parses bytes from memory; the name serves only for messages.
    LoanFile file = exporting::ParseLoanFile(Json(newer), QStringLiteral("newer.tarnquist"));
    // Known values change between reading and saving, so the save must put the new values among
    // the members it does not know. Handing the bytes it read straight back would fail here.
    file.calculator.values.loan = 250000;
    // An optional value that is cleared must disappear from the file, although the file it was
    // read from had one.
    file.schedule->plan.firstPayment.reset();
    // Changes the second offer alone, to see that the members kept for it stay with it.
    file.comparison->offers[1].name = "B";

    // Parsed again, so that the order of the members and the spacing do not matter.
    const QJsonObject saved = QJsonDocument::fromJson(exporting::LoanFileJson(file)).object();
    EXPECT_EQ(saved["format"], "1.7");
    EXPECT_EQ(saved["notes"], "call the bank on Monday");
    EXPECT_EQ(saved["calculator"]["colour"], "green");
    EXPECT_EQ(saved["calculator"]["loan"], 250000);
    EXPECT_EQ(saved["schedule"]["insurance"], 12.5);
    // An unknown member is kept at every depth, down to a single entry of a list.
    EXPECT_EQ(saved["schedule"]["oneOffs"][0]["why"], "bonus");
    EXPECT_FALSE(saved["schedule"].toObject().contains("firstPayment"));
    EXPECT_EQ(saved["comparison"]["currency"], "EUR");
    EXPECT_EQ(saved["comparison"]["offers"][1]["broker"], "Ann");
    EXPECT_EQ(saved["comparison"]["offers"][1]["name"], "B");
}

TEST_F(LoanFileTest, AFileWithOnlyItsFormatGivesTheProgramsStart) {
    // Every part is optional, and a part left out takes the value it has in a new LoanFile.
    const LoanFile file = exporting::ParseLoanFile(R"({"format": "1.0"})", QStringLiteral("f"));
    EXPECT_EQ(Described(file), Described(LoanFile{}));
}

// The field the mode calculates is worked out again on opening: a term of
// 10^9 months is refused as an input, yet read where the term mode calculated it.
TEST_F(LoanFileTest, TheCalculatedFieldReadsWhateverFiniteValueItHolds) {
    QJsonObject file = Calculator("months", 1e9);
    // toObject gives a copy, so the changes below reach the file only through the insertion that
    // follows them.
    QJsonObject calculator = file["calculator"].toObject();
    // In this mode the term is the result, so the 10^9 months are no longer held to the range from
    // 1 to 999 that an input must keep.
    calculator["mode"] = "term";
    calculator["rowStep"] = "1000";
    // The steps on offer depend on the mode, so the 1/8 of the payment mode is replaced by one
    // that the term mode has.
    calculator["columnStep"] = "75";
    file["calculator"] = calculator;
    const LoanFile read = exporting::ParseLoanFile(Json(file), QStringLiteral("term.tarnquist"));
    EXPECT_EQ(read.calculator.mode, engine::Mode::Term);
    EXPECT_EQ(read.calculator.values.months, 1e9);
}

// Each content the reader meets in a hostile or broken file, the member it
// names and why.
TEST_F(LoanFileTest, ContentThatIsNoLoanFileIsRefusedWithTheMemberAndTheReason) {
    // Reasons may break off where the rest is a limit or a list, since they are looked for as a
    // part of the message. A null payment counts as missing. In the offers [{}, 5], the number is
    // reported though the empty object before it has no loan: that every entry is an object is
    // settled before any entry is read. The date 2027-02-30 has the right form but does not exist.
    const struct {
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"", "it is not JSON (illegal value at byte 0)"},
        {"{\"format\": \"1.0\",", "it is not JSON"},
        {"\xff\xfe{}", "it is not JSON"},
        {"[]", "it is not a Tarnquist loan file"},
        {"{}", "it is not a Tarnquist loan file"},
        {R"({"format": 1})", "format is not a format number such as 1.0"},
        {R"({"format": "0.9"})", "format is not a format number such as 1.0"},
        {R"({"format": "2.0"})",
         "it is written in format 2.0 by a newer Tarnquist; this version reads format 1.x"},
        {R"({"format": "1.0", "calculator": []})", "calculator is not a JSON object"},
        {Json(Calculator("loan", "100000")), "calculator.loan is not a number"},
        {Json(Calculator("months", 1e9)), "calculator.months is not a number from 1 to 999"},
        {Json(Calculator("loan", 1e300)), "calculator.loan is not a number from -"},
        {Json(Calculator("rate", -1)), "calculator.rate is not a number from 0 to"},
        {Json(Calculator("mode", "sideways")),
         "calculator.mode is not one of payment, loan, rate, term"},
        {Json(Calculator("rowStep", 3)), "calculator.rowStep is not text"},
        {Json(Calculator("columnStep", "3/16")), "calculator.columnStep is not one of 1/8,"},
        {Json(Calculator("payment", QJsonValue())), "calculator.payment is missing"},
        {Json(OfferFile("months", 1e9)),
         "comparison.offers[0].months is not a whole number from 1 to 999"},
        {Json(OfferFile("months", 360.5)),
         "comparison.offers[0].months is not a whole number from 1 to 999"},
        {Json(OfferFile("rate", 150)), "comparison.offers[0].rate is not a number from 0 to 100"},
        {Json(OfferFile("name", QString(201, 'x'))),
         "comparison.offers[0].name is longer than 200 characters"},
        {Json(OfferFile("name", true)), "comparison.offers[0].name is not text"},
        {R"({"format": "1.0", "comparison": {"offers": [{}, 5]}})",
         "comparison.offers[1] is not a JSON object"},
        {R"({"format": "1.0", "comparison": {"offers": {}}})",
         "comparison.offers is not a JSON array"},
        {R"({"format": "1.0", "comparison": {"offers": [{"loan": 1, "rate": 1, "months": 1}]}})",
         "comparison.offers has 1 entries, not 2 to 4"},
        {Json(ScheduleFile("oneOffs", OneOffs(1201))),
         "schedule.oneOffs has 1201 entries, not 0 to 1200"},
        {Json(ScheduleFile("months", 1e9)), "schedule.months is not a number from 1 to 1200"},
        {Json(ScheduleFile("firstPayment", "2027-02-30")),
         "schedule.firstPayment is not a date written YYYY-MM-DD from the year 1 to 9899"},
        {Json(ScheduleFile("firstPayment", "9900-01-01")),
         "schedule.firstPayment is not a date written YYYY-MM-DD"},
        {Json(ScheduleFile("monthlyExtra", -5)), "schedule.monthlyExtra is not a number from 0"},
        {Json(ScheduleFile("afterOneOff", "keepBoth")),
         "schedule.afterOneOff is not one of keepPayment, keepTerm"},
        {Json(ScheduleFile("oneOffs", QJsonArray{QJsonObject{{"month", 0}, {"amount", 1}}})),
         "schedule.oneOffs[0].month is not a whole number from 1 to 1200"},
    };
    for (const auto& [content, reason] : cases) {
        // The path names no file on disk. ParseLoanFile gets the content directly and uses the
        // path only in its message.
        const LoanFileError error = Refusal(
            [&] { exporting::ParseLoanFile(content, QStringLiteral("/home/ann/Loan.tarnquist")); });
        // Shows the first 80 bytes alone, as one of the contents holds 1201 entries.
        EXPECT_EQ(error.kind(), LoanFileError::Kind::Invalid) << content.left(80).toStdString();
        EXPECT_THAT(error.what(), HasSubstr(std::string("/home/ann/Loan.tarnquist: ") + reason))
            << content.left(80).toStdString();
    }
}

// Files the reader must not read at all, or not whole: it refuses them
// without waiting on a device and without reading more than its limit.
TEST_F(LoanFileTest, FilesThatAreNoLoanFileAreRefusedWithTheFileAndTheReason) {
    // A link to a device that never ends: reading it to the end would never return, so its kind
    // has to be found out before the first read, and through the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), PathOf("device.tarnquist")));
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("folder.tarnquist")));
    // Valid JSON with a valid format, so nothing but its size can be the reason for the refusal.
    const QByteArray hundredMegabytes =
        "{\"format\": \"1.0\", \"notes\": \"" + QByteArray(100 * 1024 * 1024, 'a') + "\"}";
    // A path that gives no file to read is Unreadable, while a regular file that is too large or
    // holds the wrong content is Invalid. The file with a million payments, 26 bytes each, also
    // breaks the limit of 1200 entries, but the size is what is reported: the refusal comes before
    // the content is parsed.
    const struct {
        QString path;
        LoanFileError::Kind kind;
        const char* reason;
    } cases[] = {
        {PathOf("missing.tarnquist"), LoanFileError::Kind::Unreadable, "No such file or directory"},
        {PathOf("device.tarnquist"), LoanFileError::Kind::Unreadable, "it is not a regular file"},
        {PathOf("folder.tarnquist"), LoanFileError::Kind::Unreadable, "it is not a regular file"},
        {Written("large.tarnquist", hundredMegabytes), LoanFileError::Kind::Invalid,
         "it is larger than 1 MiB"},
        {Written("many.tarnquist",
                 R"({"format": "1.0", "schedule": {"oneOffs": [)" +
                     QByteArray(R"({"month": 1, "amount": 1},)").repeated(999'999) +
                     R"({"month": 1, "amount": 1}]}})"),
         LoanFileError::Kind::Invalid, "it is larger than 1 MiB"},
        {Written("text.tarnquist", "Loan 100000\n"), LoanFileError::Kind::Invalid,
         "it is not JSON"},
    };
    for (const auto& [path, kind, reason] : cases) {
        const LoanFileError error = Refusal([&] { exporting::ReadLoanFile(path); });
        EXPECT_EQ(error.kind(), kind) << path.toStdString();
        EXPECT_THAT(error.what(), HasSubstr((path + QStringLiteral(": ")).toStdString() + reason));
        // The error also carries the path by itself, so a caller need not cut it out of the
        // message.
        EXPECT_EQ(error.Path(), path);
    }
}

TEST_F(LoanFileTest, AFileTheUserMayNotReadIsRefusedInTheSystemsWords) {
    // Root may read a file whatever its permissions say, so the check needs an ordinary user.
    if (RanAsUnprivilegedUser()) return;
    const QString path = Written("private.tarnquist", R"({"format": "1.0"})");
    // Leaves the owner the right to write but not to read, so the file is found and opening it
    // fails.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const LoanFileError error = Refusal([&] { exporting::ReadLoanFile(path); });
    EXPECT_EQ(error.kind(), LoanFileError::Kind::Unreadable);
    // Compared as a whole: the path, then the system's own words, with nothing added.
    EXPECT_EQ(error.what(), (path + QStringLiteral(": Permission denied")).toStdString());
}
