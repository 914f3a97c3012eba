#pragma once

// Reading the values of the commands' options. Numbers are written with a full
// stop, whatever the locale, so that scripts read the same everywhere.

#include <QCommandLineParser>
#include <QString>
#include <string>

// A value from the command line as a message quotes it: at most kShownLength
// characters (then "..."), control and format characters written as escapes
// (\n, \t, \r, \xHH, \uHHHH), so that a bad argument is one line of plain text
// and cannot steer the terminal.
inline constexpr qsizetype kShownLength = 40;
std::string Shown(const QString& value);
// The same escapes for a whole message, not cut.
std::string Printable(const QString& text);

// UsageError naming the option, the value given and what is wrong with it.
[[noreturn]] void RefuseValue(const QString& option, const QString& value, const std::string& why);
// The same for the option's (last) value.
[[noreturn]] void RefuseOption(const QCommandLineParser& parser, const QString& option,
                               const std::string& why);

// The value of an option that is set, as a number; UsageError for anything else.
double NumberOption(const QCommandLineParser& parser, const QString& option);

// UsageError unless `value`, read from `option`, is 0 or more.
void CheckNotNegative(const QCommandLineParser& parser, const QString& option, double value);
// UsageError unless `value`, read from `option`, is a whole number of months from 1 to `most`.
void CheckWholeMonths(const QCommandLineParser& parser, const QString& option, double value,
                      int most);
