#pragma once

#include <QString>
#include <stdexcept>

#include "engine/spread.h"

// The four values the calculator starts with, and their defaults.
struct LastValues {
    double Loan = 100000;
    double Interest = 8.75;
    double Term = 360;
    double Payment = 786.7;
};

// A settings file that could not be read for updating, or not be written.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file "Vornix.Ini" in the program's folder: section "LastValues",
// keys "Loan", "Interest", "Term", "Payment". Writing keeps every other key,
// section and comment of the file, and replaces the file only once the new one is
// complete.
class SettingsFile {
public:
    static constexpr char kFileName[] = "Vornix.Ini";
    static constexpr char kSection[] = "LastValues";

    SettingsFile(const QString& folder, const engine::RegionalSettings& regional);

    // The folder's file whose name matches "Vornix.Ini" in any letter case, or a
    // new "Vornix.Ini" when there is none.
    QString Path() const;

    // A missing file or key gives that key's default, and so does a value that
    // does not read as a number.
    LastValues Read() const;
    // Throws SettingsError.
    void Write(const LastValues& values) const;

private:
    QString folder_;
    engine::RegionalSettings regional_;
};
