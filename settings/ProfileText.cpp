#include "settings/ProfileText.h"

#include <algorithm>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// A line without its line ending.
std::string_view Body(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = Trim(Body(line));
    const size_t close = text.find(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// The key of a "key=value" line and where its value starts; comments and lines
// without a key have none.
std::optional<std::pair<std::string_view, size_t>> KeyOf(std::string_view line) {
    const std::string_view body = Body(line);
    const std::string_view text = Trim(body);
    if (text.empty() || text.front() == ';' || text.front() == '#' || text.front() == '[')
        return std::nullopt;
    const size_t equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(body.substr(0, equals));
    if (key.empty()) return std::nullopt;
    size_t valueStart = equals + 1;
    while (valueStart < body.size() && IsBlank(body[valueStart])) ++valueStart;
    return std::pair{key, valueStart};
}

}  // namespace

ProfileText::ProfileText(std::string_view data) {
    if (data.substr(0, kBom.size()) == kBom) {
        FBom = kBom;
        data.remove_prefix(kBom.size());
    }
    std::string text;
    std::copy_if(data.begin(), data.end(), std::back_inserter(text), [](char c) { return c; });
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        FLines.push_back(text.substr(start, end - start));
        start = end;
    }
    const auto firstEnding = std::find_if(
        FLines.begin(), FLines.end(), [](const std::string& line) { return line.back() == '\n'; });
    if (firstEnding != FLines.end() && firstEnding->ends_with("\r\n")) FNewLine = "\r\n";
}

std::optional<size_t> ProfileText::FindSection(std::string_view section) const {
    for (size_t line = 0; line < FLines.size(); ++line) {
        const auto name = SectionName(FLines[line]);
        if (name && SameName(*name, section)) return line;
    }
    return std::nullopt;
}

size_t ProfileText::SectionEnd(size_t header) const {
    size_t line = header + 1;
    while (line < FLines.size() && !SectionName(FLines[line])) ++line;
    return line;
}

std::optional<ProfileText::KeyLine> ProfileText::FindKey(size_t header,
                                                         std::string_view key) const {
    const size_t end = SectionEnd(header);
    for (size_t line = header + 1; line < end; ++line) {
        const auto found = KeyOf(FLines[line]);
        if (found && SameName(found->first, key)) return KeyLine{line, found->second};
    }
    return std::nullopt;
}

std::optional<std::string> ProfileText::Value(std::string_view section,
                                              std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    const auto found = FindKey(*header, key);
    if (!found) return std::nullopt;
    return std::string(Trim(Body(FLines[found->line]).substr(found->valueStart)));
}

void ProfileText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    const auto header = FindSection(section);
    if (!header) {
        if (!FLines.empty()) {
            EndWithNewLine(FLines.size() - 1);
            FLines.push_back(FNewLine);
        }
        FLines.push_back("[" + std::string(section) + "]" + FNewLine);
        FLines.push_back(entry + FNewLine);
        return;
    }
    if (const auto found = FindKey(*header, key)) {
        std::string& line = FLines[found->line];
        const std::string_view body = Body(line);
        line = std::string(body.substr(0, found->valueStart)) + std::string(value) +
               line.substr(body.size());
        return;
    }
    size_t after = *header;
    for (size_t line = *header + 1; line < SectionEnd(*header); ++line)
        if (KeyOf(FLines[line])) after = line;
    Insert(after + 1, entry);
}

void ProfileText::EndWithNewLine(size_t line) {
    if (FLines[line].back() != '\n') FLines[line] += FNewLine;
}

void ProfileText::Insert(size_t line, std::string text) {
    EndWithNewLine(line - 1);
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(line), text + FNewLine);
}

std::string ProfileText::Data() const {
    std::string data = FBom;
    for (const std::string& line : FLines) data += line;
    return data;
}
