#pragma once

#include <functional>
#include <optional>

#include "engine/modes.h"
#include "engine/spread.h"
#include "widgets/SpreadGrid.h"

// The main window's spread grid (grdLS): the mode's placeholder headers while
// clean, the cells of a spread as the engine reached them, and the yellow cross
// through the centre that every click springs back to. It is last in the Tab
// order, after the panel. Its texts are the main window's, translated under its
// name.
class MainGrid : public SpreadGrid {
public:
    explicit MainGrid(QWidget* client);

    // Empties the grid and writes the placeholder headers of the mode, if any.
    void CleanGrid(std::optional<engine::Mode> mode);
    void HighlightCentre();
    // Writes the cells the spread reached in their order; centreShown runs right
    // after the centre cell, so that what shows beside the grid follows it.
    void ShowSpread(const engine::Spread& spread, const engine::RegionalSettings& regional,
                    const std::function<void()>& centreShown);
    // The status bar's hint over the grid in the mode.
    void ShowModeHint(engine::Mode mode);
    // How much wider than its design the corner column must be for the corner
    // texts of every mode.
    int CornerGrowthNeeded();

private:
    void grdLSClick();
};
