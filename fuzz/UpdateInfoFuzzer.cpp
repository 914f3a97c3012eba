// libFuzzer target for what the update check reads from the network: the
// information page, the date and version texts and the proposed file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/InfoPage.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckSafeFileName(std::string_view name) {
    const std::string safe = update::SafeFileName(name);
    Require(safe != "." && safe != "..");
    for (const char c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        Require(c != '/' && c != '\\' && byte >= 0x20 && byte != 0x7f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    try {
        const update::InfoPage page = update::ReadInfoPage(text, update::InfoTags{});
        Require(page.date.empty() != page.productDate.has_value());
    } catch (const update::InfoDateError&) {
    }
    try {
        Require(update::ReadInfoDate(text).ok());
    } catch (const update::InfoDateError&) {
    }

    // The first line against the rest, as the program's and the server's versions.
    const std::size_t newline = text.find('\n');
    const std::string_view current = text.substr(0, newline);
    const std::string_view server =
        newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    update::IsNewerVersion(current, server);
    Require(!update::IsNewerVersion(current, current));

    CheckSafeFileName(update::FileNameFromUrl(text));
    CheckSafeFileName(text);
    update::WithDefaultExtension(text, update::SaveFilter::Application);
    return 0;
}
