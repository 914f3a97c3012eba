/*
 * Tests the rules for reading an update information page and using its fields, as plain functions
 * on strings with no network. ReadInfoPage picks the META fields out of a page, ReadInfoDate reads
 * a date, IsNewerVersion compares versions, and three more functions work out the file name to
 * save under. The larger rule sets are tables: a parameterized test checks one row at a time, and
 * PrintTo makes a failing row readable.
 */
#include "update/InfoPage.h"

#include <gtest/gtest.h>

using namespace update;
using namespace std::chrono;

namespace {

// One page and the two fields expected from it, where an empty string means the field was not set.
// name becomes part of the test's name, so it must be unique and fit for an identifier.
struct MetaCase {
    const char* name;
    std::string body;
    std::string version;
    std::string date;
};

// Googletest finds this by argument lookup when it describes a parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const MetaCase& c, std::ostream* os) {
    *os << c.name;
}

class MetaRules : public testing::TestWithParam<MetaCase> {};

TEST_P(MetaRules, ReadTheVersionAndDateFields) {
    const InfoPage page = ReadInfoPage(GetParam().body, InfoTags{});
    EXPECT_EQ(page.version, GetParam().version);
    EXPECT_EQ(page.date, GetParam().date);
}

// The rows describe a reader that works line by line. One field counts per line, with its first
// CONTENT, and a later line for the same tag wins. The element may be in small letters, but the
// tag name and CONTENT must match exactly; CONTENT may even stand before the element. A value
// needs its closing quote and is kept verbatim, blanks and entities included. CR, LF or a mix of
// them ends a line.
INSTANTIATE_TEST_SUITE_P(
    Lines, MetaRules,
    testing::Values(
        MetaCase{"Plain", R"(<META HTTP-EQUIV="version" CONTENT="1.6.15">)", "1.6.15", ""},
        MetaCase{"ElementNameInSmallLetters", R"(<meta http-equiv="version" CONTENT="1.7">)", "1.7",
                 ""},
        MetaCase{"TagNameWithCapital", R"(<META HTTP-EQUIV="Version" CONTENT="1.7">)", "", ""},
        MetaCase{"ContentInSmallLetters", R"(<META HTTP-EQUIV="version" content="1.7">)", "", ""},
        MetaCase{"ContentBeforeTheElement", R"(CONTENT="1.8" <META HTTP-EQUIV="version">)", "1.8",
                 ""},
        MetaCase{"TwoBlanksBetweenTheWords", R"(<META  HTTP-EQUIV="version" CONTENT="1.7">)", "",
                 ""},
        MetaCase{"TwoFieldsOnOneLineOnlyTheFirstCounts",
                 R"(<META HTTP-EQUIV="version" CONTENT="1.7"><META HTTP-EQUIV="date" )"
                 R"(CONTENT="May 1, 2001">)",
                 "1.7", ""},
        MetaCase{"SecondContentOnTheLineIgnored",
                 R"(<META HTTP-EQUIV="date" CONTENT="May 1, 2001" CONTENT="1.7">)", "",
                 "May 1, 2001"},
        MetaCase{"LastLineWins",
                 "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\n"
                 "<META HTTP-EQUIV=\"version\" CONTENT=\"1.8\">",
                 "1.8", ""},
        MetaCase{"CarriageReturnsOnly",
                 "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\r"
                 "<META HTTP-EQUIV=\"date\" CONTENT=\"June 2, 2001\">\r",
                 "1.7", "June 2, 2001"},
        MetaCase{"MixedLineEnds",
                 "<html>\r\n<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\n\r"
                 "<META HTTP-EQUIV=\"date\" CONTENT=\"June 2, 2001\">",
                 "1.7", "June 2, 2001"},
        MetaCase{"ValueVerbatim", R"(<META HTTP-EQUIV="version" CONTENT=" 1.7 &amp; up">)",
                 " 1.7 &amp; up", ""},
        MetaCase{"EmptyTagName", R"(<META HTTP-EQUIV="" CONTENT="1.7">)", "", ""},
        MetaCase{"UnknownTagName", R"(<META HTTP-EQUIV="versions" CONTENT="1.7">)", "", ""},
        MetaCase{"ValueWithoutClosingQuote", R"(<META HTTP-EQUIV="version" CONTENT="1.7)", "", ""},
        MetaCase{"MetaWithoutContentKeepsEarlierValue",
                 "<META HTTP-EQUIV=\"version\" CONTENT=\"1.7\">\n<META HTTP-EQUIV=\"version\">",
                 "1.7", ""},
        MetaCase{"NoTags", "<html><body>Nothing here</body></html>", "", ""},
        MetaCase{"EmptyPage", "", "", ""}),
    [](const testing::TestParamInfo<MetaCase>& info) { return info.param.name; });

TEST(InfoPage, ReadsEveryConfiguredTag) {
    const std::string body = R"(<html><head>
<META HTTP-EQUIV="name" CONTENT="Tarnquist">
<META HTTP-EQUIV="author" CONTENT="Pellmarrow Software">
<META HTTP-EQUIV="email" CONTENT="support@pellmarrow.example">
<META HTTP-EQUIV="version" CONTENT="1.6.15">
<META HTTP-EQUIV="date" CONTENT="March 3, 2001">
<META HTTP-EQUIV="url" CONTENT="http://h/dl/tq.exe">
<META HTTP-EQUIV="readme" CONTENT="http://h/readme.txt">
<META HTTP-EQUIV="runparams" CONTENT="/silent /dir=x">
</head></html>)";
    const InfoPage page = ReadInfoPage(body, InfoTags{});
    EXPECT_EQ(page.productName, "Tarnquist");
    EXPECT_EQ(page.author, "Pellmarrow Software");
    EXPECT_EQ(page.authorEMail, "support@pellmarrow.example");
    EXPECT_EQ(page.version, "1.6.15");
    EXPECT_EQ(page.date, "March 3, 2001");
    EXPECT_EQ(page.productDate, year{2001} / March / 3);
    EXPECT_EQ(page.downloadUrl, "http://h/dl/tq.exe");
    EXPECT_EQ(page.readMe, "http://h/readme.txt");
    EXPECT_EQ(page.runParams, "/silent /dir=x");
    EXPECT_EQ(page.redirect, "");
}

TEST(InfoPage, ConfiguredTagNamesReplaceTheDefaults) {
    InfoTags tags;
    // Once renamed, the default tag means nothing: the second line would win by order, yet its 3
    // is ignored.
    tags.VersionTag = "newest";
    const InfoPage page = ReadInfoPage(
        "<META HTTP-EQUIV=\"newest\" CONTENT=\"2.0\">\n<META HTTP-EQUIV=\"version\" CONTENT=\"3\">",
        tags);
    EXPECT_EQ(page.version, "2.0");
}

TEST(InfoPage, DateThatDoesNotReadIsAConversionError) {
    EXPECT_THROW(ReadInfoPage(R"(<META HTTP-EQUIV="date" CONTENT="soon">)", InfoTags{}),
                 InfoDateError);
    // An empty date is no error, unlike unreadable text; it counts as no date and leaves
    // productDate unset.
    EXPECT_FALSE(ReadInfoPage(R"(<META HTTP-EQUIV="date" CONTENT="">)", InfoTags{}).productDate);
}

struct DateCase {
    const char* text;
    year_month_day date;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" -> " << int(c.date.year()) << '-' << unsigned(c.date.month()) << '-'
        << unsigned(c.date.day());
}

class DateRule : public testing::TestWithParam<DateCase> {};

TEST_P(DateRule, Reads) {
    EXPECT_EQ(ReadInfoDate(GetParam().text), GetParam().date);
}

// The month name may start with a small letter, be shortened or run on: Sept gives September and
// Mayday gives May. The blank before the day may be missing, so May31 is May 31. February 29
// passes because 2000 is a leap year.
INSTANTIATE_TEST_SUITE_P(Dates, DateRule,
                         testing::Values(DateCase{"January 11, 2000", year{2000} / January / 11},
                                         DateCase{"February 29, 2000", year{2000} / February / 29},
                                         DateCase{"dec 1, 1999", year{1999} / December / 1},
                                         DateCase{"Sept 30, 2001", year{2001} / September / 30},
                                         DateCase{"May31, 2001", year{2001} / May / 31},
                                         DateCase{"Mayday 31, 2001", year{2001} / May / 31}));

class BadDate : public testing::TestWithParam<const char*> {};

TEST_P(BadDate, IsAConversionError) {
    EXPECT_THROW(ReadInfoDate(GetParam()), InfoDateError);
}

// Days the calendar lacks are refused, such as February 29 in 2001, and so are day 0 and year 0.
// The comma after the day is required, the month comes first, and one stray letter in a number, as
// in 20x0, spoils the whole date.
INSTANTIATE_TEST_SUITE_P(Dates, BadDate,
                         testing::Values("February 30, 2000", "February 29, 2001", "Smarch 1, 2000",
                                         "January 11 2000", "11 January, 2000", "January xx, 2000",
                                         "January 11, 20x0", "January 0, 2000", "January 11, 0000",
                                         "Jan", ",", "tomorrow"));

struct VersionCase {
    const char* current;
    const char* server;
    bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << "program \"" << c.current << "\", server \"" << c.server << "\" -> "
        << (c.newer ? "newer" : "not newer");
}

class VersionRule : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionRule, Compares) {
    EXPECT_EQ(IsNewerVersion(GetParam().current, GetParam().server), GetParam().newer)
        << GetParam().current << " against " << GetParam().server;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionRule,
    testing::Values(VersionCase{"1.6.14", "1.6.15", true}, VersionCase{"1.6.14", "1.7", true},
                    VersionCase{"1.6.14", "2", true}, VersionCase{"1.6.14", "1.6.14", false},
                    VersionCase{"1.6.14", "1.6.14.1", false}, VersionCase{"1.6.14", "1.10", true},
                    VersionCase{"1.6.14", "1.6", false}, VersionCase{"1.6.14", "1", false},
                    VersionCase{"1.6.14", "a2.0", false}, VersionCase{"1.6.14", "2a.0", false},
                    VersionCase{"1.6.14", "", false}, VersionCase{"1.6.14", "1.6.x", false},
                    VersionCase{"1.6.14", "01.06.15", true}, VersionCase{"1.6.14", "1.6.13", false},
                    VersionCase{"1.6", "1.6.1", false}, VersionCase{"1.6", "1.6.1.9", false},
                    VersionCase{"2", "1.9", false}, VersionCase{"1.6.14", "1.6.14.", false},
                    VersionCase{"1.0.0", "1.0.0", false}, VersionCase{"", "1", true}));

TEST(FileNames, FileNameIsThePartAfterTheLastSlash) {
    EXPECT_EQ(FileNameFromUrl("http://h/dl/tq-1.6.15.exe"), "tq-1.6.15.exe");
    EXPECT_EQ(FileNameFromUrl("tq.exe"), "tq.exe");
    EXPECT_EQ(FileNameFromUrl("http://h/dl/"), "");
}

TEST(FileNames, ProposedNameIsAPlainFileName) {
    EXPECT_EQ(SafeFileName("tq-1.6.15.exe"), "tq-1.6.15.exe");
    EXPECT_EQ(SafeFileName("../../.profile"), ".profile");
    EXPECT_EQ(SafeFileName("..\\..\\evil.exe"), "evil.exe");
    EXPECT_EQ(SafeFileName(".."), "");
    EXPECT_EQ(SafeFileName("."), "");
    // The literal is split because a hex escape takes in all hex digits that follow, so the b
    // would become part of \x01. Control characters are dropped, the tab and 0x7f included.
    EXPECT_EQ(SafeFileName("a\x01"
                           "b\tc\x7f.exe"),
              "abc.exe");
    // Without its control characters this is .., so the check for dots has to come after their
    // removal.
    EXPECT_EQ(SafeFileName("\n..\r"), "");
}

struct ExtensionCase {
    const char* path;
    SaveFilter filter;
    const char* saved;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << '"' << c.path << "\" with filter " << static_cast<int>(c.filter) << " -> \"" << c.saved
        << '"';
}

class ExtensionRule : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionRule, AppendsTheFiltersExtensionToANameWithout) {
    EXPECT_EQ(WithDefaultExtension(GetParam().path, GetParam().filter), GetParam().saved);
}

// An extension is added when the last part of the path has no dot. update.bin keeps its own even
// under the Application filter, and the dot in the directory v1.6 doesn't count. AllFiles adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, ExtensionRule,
    testing::Values(ExtensionCase{"/tmp/update", SaveFilter::Application, "/tmp/update.EXE"},
                    ExtensionCase{"/tmp/update", SaveFilter::Zipped, "/tmp/update.ZIP"},
                    ExtensionCase{"/tmp/update", SaveFilter::AllFiles, "/tmp/update"},
                    ExtensionCase{"/tmp/update.bin", SaveFilter::Application, "/tmp/update.bin"},
                    ExtensionCase{"/tmp/update.zip", SaveFilter::Zipped, "/tmp/update.zip"},
                    ExtensionCase{"/tmp/v1.6/update", SaveFilter::Zipped, "/tmp/v1.6/update.ZIP"},
                    ExtensionCase{"update", SaveFilter::Application, "update.EXE"}));

}  // namespace
