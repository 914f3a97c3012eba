#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "engine/spread.h"

// The four values the calculator starts with, at the program's defaults where
// none were kept.
using LastValues = engine::InputValues;

// A settings file that could not be written; what() reads "FILE: REASON".
class SettingsError : public std::runtime_error {
public:
    SettingsError(const QString& path, const QString& reason);
};

// The settings file "Vornix.Ini" in one folder: section "LastValues", keys "Loan",
// "Interest", "Term", "Payment". Only a regular file (after following links) of at
// most kMaxSize bytes counts as a settings file: anything else by that name is
// neither read nor written over. Writing changes only the four values' lines, and
// replaces the file only once the new one is complete, or writes it in place where
// its folder cannot take a new file.
class SettingsFile {
public:
    static constexpr char kFileName[] = "Vornix.Ini";
    static constexpr char kSection[] = "LastValues";
    static constexpr qint64 kMaxSize = 1024 * 1024;

    enum class Found {
        Nothing,
        SettingsFile,
        // Something that is no readable regular file of at most kMaxSize bytes.
        Other,
    };

    SettingsFile(const QString& folder, const engine::RegionalSettings& regional);

    // The folder's entry whose name matches "Vornix.Ini" in any letter case, or a
    // new "Vornix.Ini" when there is none.
    QString Path() const;
    Found Look() const;
    // Whether Write can be expected to succeed: there is no other thing by the
    // file's name, and the folder can take a new file or the file can be written.
    bool Writable() const;

    // Nothing without a settings file. A missing key gives that key's default, and
    // so does a value that does not read as a number or that its field cannot hold.
    std::optional<LastValues> Read() const;
    // Throws SettingsError.
    void Write(const LastValues& values) const;
    // Writes the other file's text with the values, so that moving the values to
    // another place keeps the rest of that file. Throws SettingsError.
    void WriteFrom(const SettingsFile& other, const LastValues& values) const;
    // Removes what a save that was killed part way left beside the file.
    void RemoveLeftovers() const;

private:
    QString FFolder;
    engine::RegionalSettings FRegional;
};
