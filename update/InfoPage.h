#pragma once

// The information page on the maker's web site and the version rule: plain
// functions over text, with no network and no widgets, so that they can be
// tested by table and fuzzed.

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace update {

// The page's date text does not make a date.
class InfoDateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tag names the page uses for its fields, compared with letter case.
struct InfoTags {
    std::string AuthorTag = "author";
    std::string AuthorEMailTag = "email";
    std::string DateTag = "date";
    std::string DownloadTag = "url";
    std::string ProductNameTag = "name";
    std::string ReadMeTag = "readme";
    std::string RedirectTag = "redirect";
    std::string RunParamsTag = "runparams";
    std::string VersionTag = "version";
};

// The fields of one page, verbatim; a missing tag leaves its field empty.
struct InfoPage {
    std::string version;
    std::string date;
    std::string downloadUrl;
    std::string readMe;
    std::string runParams;
    std::string redirect;
    std::string productName;
    std::string author;
    std::string authorEMail;
    // The date text read as a date; empty when the page gave no date.
    std::optional<std::chrono::year_month_day> productDate;
};

// Reads every line of the page body. A line carries a field when its
// upper-cased text holds "META HTTP-EQUIV" and its own text holds "CONTENT=";
// the last line of a tag wins. Throws InfoDateError when a non-empty
// date text does not read as a date.
InfoPage ReadInfoPage(std::string_view body, const InfoTags& tags);

// Reads "January 11, 2000": the month from the first three letters, the day
// from the two characters before the first comma, the year from the last four.
// Throws InfoDateError when the text does not make a valid date.
std::chrono::year_month_day ReadInfoDate(std::string_view text);

// True when the server's version is newer than the program's, comparing the
// dotted parts as integers up to the program's last part.
bool IsNewerVersion(std::string_view current, std::string_view server);

// The part of the address after its last "/", the whole address when it has none.
std::string FileNameFromUrl(std::string_view url);

// A name that is safe to propose in the save dialog: no folders, no control
// characters, never "." or "..".
std::string SafeFileName(std::string_view name);

// The save dialog's filters, in the order they are offered.
enum class SaveFilter { Application, Zipped, AllFiles };

// The extension a filter appends to a name without one: "EXE", "ZIP" or none.
std::string_view DefaultExtension(SaveFilter filter);

// Appends ".EXE" (application filter) or ".ZIP" (zipped filter) to a chosen
// path whose file name has no extension; any other path stays as it is.
std::string WithDefaultExtension(std::string_view path, SaveFilter filter);

}  // namespace update
