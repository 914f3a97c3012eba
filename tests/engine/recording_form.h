#pragma once

// A form that stands in for the main window: it serves input values and item
// indexes to a cell's loan, and keeps the grid and the summary a calculation of
// its inputs shows.

#include <array>
#include <map>
#include <string>

#include "engine/spread.h"

namespace engine::testing {

// The grid as the form keeps it: kUntouched where nothing was written.
using Grid = std::array<std::array<std::string, kColumns>, kRows>;  // [row][column]
inline const std::string kUntouched = "<untouched>";

class RecordingForm : public SpreadReader {
public:
    // The defaults of every mode: loan 100000, rate 8.75, term 360, payment
    // 786.7, all three increments at index 3.
    explicit RecordingForm(int mode = 0);

    // The rate and the term are texts, read as the window reads them.
    std::string interestText = "8.75";
    std::string termText = "360";
    long double loan = 100000;
    long double payment = 786.7;
    std::map<Group, int> itemIndexes;
    RegionalSettings regional = RegionalSettings::UnitedStates();

    Grid grid;
    std::map<Edit, long double> written;

    int ItemIndex(Group group) const override;
    long double Value(Edit edit) const override;
    const RegionalSettings& Regional() const override { return regional; }

    const std::string& Cell(int column, int row) const { return grid[row][column]; }
};

// Calculates the form's inputs in its mode as the window does, and keeps the
// texts of the cells reached and the summary.
void Calculate(RecordingForm& form);

}  // namespace engine::testing
