#pragma once

// Comma-separated values as RFC 4180 writes them: fields are quoted only when
// they hold a comma, a double quote, a carriage return or a line feed, quotes
// inside are doubled, and every line ends with CR LF.

#include <span>
#include <string>
#include <string_view>

namespace exporting {

std::string CsvField(std::string_view value);
// The fields joined by commas, with the line end.
std::string CsvLine(std::span<const std::string> fields);

}  // namespace exporting
