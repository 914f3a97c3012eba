/*
 * Builds a CSV line field by field: a text is first kept from starting a formula, then quoted if
 * need be, then joined to the others.
 */
#include "export/Csv.h"

#include <charconv>

namespace exporting {
namespace {

bool IsNumber(std::string_view field) {
    // from_chars also accepts inf and nan, so other letters are ruled out first. It takes no
    // leading plus, so +5 counts as text.
    if (field.find_first_not_of("0123456789-.eE+") != std::string_view::npos) return false;
    double value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string Quoted(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace

std::string SpreadsheetText(std::string_view text) {
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
        return std::string(text);
    return "'" + std::string(text);
}

std::string CsvField(std::string_view value) {
    // The apostrophe is added before the quoting and so lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1", while -5 is a number and stays bare.
    return Quoted(IsNumber(value) ? std::string(value) : SpreadsheetText(value));
}

std::string CsvLine(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

}  // namespace exporting
