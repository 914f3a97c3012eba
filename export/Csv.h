#pragma once

// Comma-separated values as RFC 4180 writes them: fields are quoted only when
// they hold a comma, a double quote, a carriage return or a line feed, quotes
// inside are doubled, and every line ends with CR LF. The files are meant for
// spreadsheets, so no text in them starts a formula.

#include <span>
#include <string>
#include <string_view>

namespace exporting {

// A text as a spreadsheet should take it: one that begins with =, +, - or @, a
// tab or a carriage return, which a spreadsheet may read as a formula, gets a
// leading apostrophe, so that the spreadsheet shows the text and runs nothing.
std::string SpreadsheetText(std::string_view text);

// A field of a file: a number as the files write them (a plain decimal such as
// -1234.50, with or without an exponent) as it is, any other text through
// SpreadsheetText; then quoted where it needs to be.
std::string CsvField(std::string_view value);
// The fields joined by commas, with the line end.
std::string CsvLine(std::span<const std::string> fields);

}  // namespace exporting
