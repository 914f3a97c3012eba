#include "update/InfoPage.h"

#include <array>
#include <charconv>
#include <utility>

namespace update {

namespace {

constexpr std::string_view kMetaMark = "META HTTP-EQUIV";
constexpr std::string_view kContentMark = "CONTENT=";
constexpr std::string_view kMonthLetters = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The text from `start` up to the next double quote; empty when there is none.
std::string_view RunToQuote(std::string_view line, std::size_t start) {
    if (start >= line.size()) return {};
    const std::size_t end = line.find('"', start);
    if (end == std::string_view::npos) return {};
    return line.substr(start, end - start);
}

// Leading blanks, an optional sign and digits, nothing after them.
std::optional<int> ReadInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ReadLine(std::string_view line, const InfoTags& tags, InfoPage& page) {
    const std::size_t meta = UpperAscii(line).find(kMetaMark);
    if (meta == std::string_view::npos) return;
    const std::size_t content = line.find(kContentMark);
    if (content == std::string_view::npos) return;

    // Two characters after HTTP-EQUIV are skipped (meant to be '="'), and one
    // after CONTENT= (meant to be '"').
    const std::string_view tag = RunToQuote(line, meta + kMetaMark.size() + 2);
    if (tag.empty()) return;
    const std::string_view value = RunToQuote(line, content + kContentMark.size() + 1);

    const std::array<std::pair<const std::string*, std::string*>, 9> fields{{
        {&tags.AuthorTag, &page.author},
        {&tags.AuthorEMailTag, &page.authorEMail},
        {&tags.DateTag, &page.date},
        {&tags.DownloadTag, &page.downloadUrl},
        {&tags.ProductNameTag, &page.productName},
        {&tags.ReadMeTag, &page.readMe},
        {&tags.RedirectTag, &page.redirect},
        {&tags.RunParamsTag, &page.runParams},
        {&tags.VersionTag, &page.version},
    }};
    for (const auto& [name, field] : fields) {
        if (*name == tag) {
            *field = value;
            return;
        }
    }
}

// One dotted part of a version: its integer value, 0 when it is not one.
int VersionPart(std::string_view part) {
    return ReadInteger(part).value_or(0);
}

}  // namespace

InfoPage ReadInfoPage(std::string_view body, const InfoTags& tags) {
    InfoPage page;
    while (!body.empty()) {
        const std::size_t end = body.find_first_of("\r\n");
        ReadLine(body.substr(0, end), tags, page);
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    if (!page.date.empty()) page.productDate = ReadInfoDate(page.date);
    return page;
}

std::chrono::year_month_day ReadInfoDate(std::string_view text) {
    const auto invalid = [text]() {
        return InfoDateError("'" + std::string(text) + "' is not a valid date");
    };
    if (text.size() < 4) throw invalid();

    const std::size_t monthAt = kMonthLetters.find(UpperAscii(text.substr(0, 3)));
    const std::size_t comma = text.find(',');
    if (monthAt == std::string_view::npos || comma == std::string_view::npos || comma < 2) {
        throw invalid();
    }
    const std::optional<int> day = ReadInteger(text.substr(comma - 2, 2));
    const std::optional<int> year = ReadInteger(text.substr(text.size() - 4));
    if (!day || !year || *day < 1 || *year < 1) throw invalid();

    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{unsigned(monthAt / 3 + 1)},
                                           std::chrono::day{unsigned(*day)}};
    if (!date.ok()) throw invalid();
    return date;
}

bool IsNewerVersion(std::string_view current, std::string_view server) {
    for (;;) {
        const std::size_t dotA = current.find('.');
        const std::size_t dotB = server.find('.');
        const int a = VersionPart(current.substr(0, dotA));
        const int b = VersionPart(server.substr(0, dotB));
        if (a < b) return true;
        if (a > b) return false;
        // The server's last part stays and is compared with each further part
        // of the program's version; the comparison ends with the program's last part.
        if (dotB != std::string_view::npos) server.remove_prefix(dotB + 1);
        if (dotA == std::string_view::npos) return false;
        current.remove_prefix(dotA + 1);
    }
}

std::string FileNameFromUrl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string SafeFileName(std::string_view name) {
    const std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) safe += c;
    }
    if (safe == "." || safe == "..") return {};
    return safe;
}

std::string_view DefaultExtension(SaveFilter filter) {
    switch (filter) {
        case SaveFilter::Application:
            return "EXE";
        case SaveFilter::Zipped:
            return "ZIP";
        case SaveFilter::AllFiles:
            break;
    }
    return {};
}

std::string WithDefaultExtension(std::string_view path, SaveFilter filter) {
    std::string result(path);
    const std::size_t slash = path.rfind('/');
    const std::string_view fileName =
        slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::string_view extension = DefaultExtension(filter);
    if (fileName.find('.') == std::string_view::npos && !extension.empty()) {
        result += '.';
        result += extension;
    }
    return result;
}

}  // namespace update
