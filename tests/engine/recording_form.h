#pragma once

// A form that stands in for the main window: it serves input values and item
// indexes, keeps the grid it is given, and records every read and write in order.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/spread.h"

namespace engine::testing {

struct Event {
    enum class Kind { Read, Value, Cell, Highlight, AllowPrinting };
    Kind kind;
    Edit edit = Edit::Loan;  // Read and Value
    long double value = 0;   // Value
    int column = -1;         // Cell
    int row = -1;            // Cell
    std::string text = {};   // Cell
};

// The grid as the form keeps it: kUntouched where nothing was written.
using Grid = std::array<std::array<std::string, kColumns>, kRows>;  // [row][column]
inline const std::string kUntouched = "<untouched>";

class RecordingForm : public SpreadForm {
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
    mutable std::vector<Event> events;
    std::map<Edit, long double> written;

    int ItemIndex(Group group) const override;
    long double Value(Edit edit) const override;
    void SetValue(Edit edit, long double value) override;
    void SetCellText(int column, int row, const std::string& text) override;
    void HighlightCentre() override;
    void AllowPrinting() override;
    const RegionalSettings& Regional() const override { return regional; }

    const std::string& Cell(int column, int row) const { return grid[row][column]; }
    // Index in `events` of the write to cell (column, row), or -1.
    int CellEventIndex(int column, int row) const;
    bool PrintingAllowed() const;
};

// Runs the calculator of `form`'s mode on a fresh state whose mode is that mode.
CalculatorState Calculate(RecordingForm& form);

}  // namespace engine::testing
