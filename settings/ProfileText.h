#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a profile (INI) file, edited line by line the way profile-string
// functions do: a value is read from the first matching key of the first matching
// section, names match without regard to letter case, and setting a value changes
// only that key's line. Every other line (other sections and keys, comments, lines
// that are no key at all, repeated keys, the line endings) stays as it was.
class ProfileText {
public:
    // NUL bytes are dropped, so that they cannot hide the text that follows them.
    explicit ProfileText(std::string_view data = {});

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Replaces the key's value in place; a missing key is added after the last key
    // of its section, a missing section at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Data() const;

private:
    struct KeyLine {
        size_t line;
        size_t valueStart;
    };

    std::optional<size_t> FindSection(std::string_view section) const;
    // The line after the section's last line.
    size_t SectionEnd(size_t header) const;
    std::optional<KeyLine> FindKey(size_t header, std::string_view key) const;
    void EndWithNewLine(size_t line);
    void Insert(size_t line, std::string text);

    // A byte-order mark is kept apart, so that the first line reads like any other.
    std::string FBom;
    // Each line with its own line ending; the last may have none.
    std::vector<std::string> FLines;
    std::string FNewLine = "\n";
};
