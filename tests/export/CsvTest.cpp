/*
 * Pins down the exact text that goes into exported CSV and the text that can be read back as a
 * choice or a number. Field quoting and formula marking are checked on single values, then the
 * joining of fields into a line. Step choices are checked in both directions, from text to index
 * and from index to text. Displayed amounts are turned back into plain decimals under the regional
 * settings they were formatted with. The tests share no state, and the table-driven ones print the
 * input of a failing row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/Csv.h"
#include "export/SpreadCsv.h"
#include "export/StepChoices.h"

using namespace exporting;

struct FieldCase {
    std::string value;
    std::string written;
};

// A comma, a double quote, CR or LF forces quoting, while padding and slashes do not. An inner
// quote is doubled, so say "when" ends in three quotes: two for the inner one and one that closes
// the field.
TEST(Csv, QuotesOnlyWhatNeedsQuotingAndDoublesQuotes) {
    const std::vector<FieldCase> cases = {
        {"Loan / Rate", "Loan / Rate"},
        {"", ""},
        {"1,000", "\"1,000\""},
        {"say \"when\"", "\"say \"\"when\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {" padded ", " padded "},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(CsvField(c.value), c.written) << c.value;
}

// A spreadsheet opening the file would run a text that starts a formula.
TEST(Csv, ATextThatCouldStartAFormulaGetsAnApostropheANumberNever) {
    // The first character decides, so a leading space or an existing apostrophe leaves the text
    // alone. A minus is exempt when the whole text reads as a number: -1.5E-7 stays, but -1e, with
    // its exponent unfinished, is marked. A leading plus is marked even in +5. Marking and quoting
    // combine, with the apostrophe inside the quotes.
    const std::vector<FieldCase> cases = {
        {"=1+2", "'=1+2"},
        {"+1+2", "'+1+2"},
        {"-1+2", "'-1+2"},
        {"@SUM(1+1)*cmd|' /C calc'!A0", "'@SUM(1+1)*cmd|' /C calc'!A0"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=1,2", "\"'=1,2\""},
        {"-", "'-"},
        {"-inf", "'-inf"},
        {"-1e", "'-1e"},
        {"+5", "'+5"},
        {"a=1", "a=1"},
        {" =1", " =1"},
        {"'=1", "'=1"},
        {"-1234.50", "-1234.50"},
        {"-0.001", "-0.001"},
        {"-1.5E-7", "-1.5E-7"},
        {"-42", "-42"},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(CsvField(c.value), c.written) << c.value;
}

TEST(SpreadsheetText, MarksEveryTextThatBeginsAFormulaEvenOneThatReadsAsANumber) {
    // Unlike CsvField, there is no exemption for numbers, so -42 gains an apostrophe here, and no
    // CSV quoting, so a leading CR is marked but not quoted.
    const std::vector<FieldCase> cases = {
        {"=1+2", "'=1+2"}, {"-42", "'-42"}, {"+1", "'+1"},  {"@A1", "'@A1"},
        {"\tx", "'\tx"},   {"\rx", "'\rx"}, {"x=1", "x=1"}, {"", ""},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(SpreadsheetText(c.value), c.written) << c.value;
}

TEST(Csv, LineJoinsFieldsWithCommasAndEndsWithCrLf) {
    // The empty third field must keep its place between two commas, or later values would shift a
    // column.
    const std::vector<std::string> fields = {"a", "b,c", "", "d"};
    EXPECT_EQ(CsvLine(fields), "a,\"b,c\",,d\r\n");
    EXPECT_EQ(CsvLine(std::vector<std::string>{}), "\r\n");
}

// An index of -1 means that the text names no item of the group.
struct StepCase {
    engine::Group group;
    std::string text;
    int index;
};

TEST(StepChoices, ReadsTheGroupsItemsAsNumbersOrFractions) {
    using engine::Group;
    // Matching is by value within one group: 0.125 and 1/8 both give index 0, while 1000 is a Loan
    // item but not a Payments one. Grouped digits, a zero denominator and empty text give -1.
    const std::vector<StepCase> cases = {
        {Group::Loan, "100", 0},       {Group::Loan, "2500", 5},     {Group::Loan, "5000", 8},
        {Group::Loan, "2,500", -1},    {Group::Loan, "75", -1},      {Group::Interest, "1/8", 0},
        {Group::Interest, "0.125", 0}, {Group::Interest, "3/8", 2},  {Group::Interest, "1", 7},
        {Group::Interest, "1/1", 7},   {Group::Interest, "0.3", -1}, {Group::Interest, "1/0", -1},
        {Group::Interest, "", -1},     {Group::Payments, "75", 3},   {Group::Payments, "200", 8},
        {Group::Payments, "1000", -1},
    };
    for (const StepCase& c : cases) EXPECT_EQ(StepIndex(c.group, c.text), c.index) << c.text;
}

TEST(StepChoices, NamesEveryItemAsItIsRead) {
    EXPECT_EQ(StepNames(engine::Group::Interest), "1/8, 1/4, 3/8, 1/2, 5/8, 3/4, 7/8, 1");
    EXPECT_EQ(StepNames(engine::Group::Loan), "100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000");
    EXPECT_EQ(StepNames(engine::Group::Payments), "10, 25, 50, 75, 100, 125, 150, 175, 200");
    // The empty name past a group's last item ends the inner loop.
    for (const engine::Group group :
         {engine::Group::Loan, engine::Group::Interest, engine::Group::Payments})
        for (int index = 0; !StepName(group, index).empty(); ++index)
            EXPECT_EQ(StepIndex(group, StepName(group, index)), index);
}

struct PlainCase {
    std::string shown;
    int decimals;
    std::string plain;
};

TEST(PlainNumber, DropsCurrencySignsSeparatorsAndPadding) {
    // Parentheses mean a negative amount, and exponents are expanded: 1.2346E5 becomes 123460.00.
    // The result is filled or rounded to the requested decimals, so 1E-5 at three places is 0.000.
    const std::vector<PlainCase> cases = {
        {" $786.70", 2, "786.70"},     {" $100,000", 2, "100000.00"},
        {" ($2,000)", 2, "-2000.00"},  {"  7.25%", 3, "7.250"},
        {" 8.750%", 3, "8.750"},       {" -5.01", 2, "-5.01"},
        {"0.00", 2, "0.00"},           {" $0", 2, "0.00"},
        {" 1.2346E5", 2, "123460.00"}, {"2E5", 2, "200000.00"},
        {" 1E-5", 3, "0.000"},         {"  $1,011.70", 2, "1011.70"},
    };
    for (const PlainCase& c : cases)
        EXPECT_EQ(PlainNumber(c.shown, c.decimals, engine::RegionalSettings::UnitedStates()),
                  c.plain)
            << c.shown;
}

TEST(PlainNumber, ReadsTheSettingsTheTextWasWrittenWith) {
    // The separators swap roles here: -95.000 is ninety-five thousand, where United States
    // settings would make the point a decimal one.
    engine::RegionalSettings german;
    german.decimalSeparator = ',';
    german.thousandSeparator = '.';
    german.currencySymbol = "\xe2\x82\xac";  // the euro sign
    german.positiveCurrencyFormat = 3;
    german.negativeCurrencyFormat = 8;
    EXPECT_EQ(PlainNumber(" 1.234,50 \xe2\x82\xac", 2, german), "1234.50");
    EXPECT_EQ(PlainNumber(" -95.000 \xe2\x82\xac", 2, german), "-95000.00");
    EXPECT_EQ(PlainNumber(" 1,2346E5", 2, german), "123460.00");
    EXPECT_EQ(PlainNumber(" 8,750%", 3, german), "8.750");

    // This currency symbol ends in the decimal separator, so its point must not be taken as part
    // of the number.
    engine::RegionalSettings dotted = engine::RegionalSettings::UnitedStates();
    dotted.currencySymbol = "kr.";
    dotted.positiveCurrencyFormat = 3;
    EXPECT_EQ(PlainNumber("1,500.25 kr.", 2, dotted), "1500.25");
}

TEST(PlainNumber, RefusesATextWithoutANumber) {
    // Text without a number must raise an error, so that it cannot pass as a zero amount.
    EXPECT_THROW(PlainNumber(" Loan / Rate", 2, engine::RegionalSettings::UnitedStates()),
                 engine::ConversionError);
}
