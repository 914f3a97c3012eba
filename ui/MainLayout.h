#pragma once

#include <QColor>

// The main window's bands at 96 dots per inch, top to bottom below the menu bar,
// and the colours that tell what the user types from what the program calculates.
inline constexpr int kClientWidth = 612;
inline constexpr int kClientHeight = 434;
inline constexpr int kToolBarHeight = 32;
inline constexpr int kPanelHeight = 129;
inline constexpr int kGridTop = kToolBarHeight + kPanelHeight;
inline constexpr int kGridHeight = 257;
inline constexpr int kStatusBarHeight = 19;

inline const QColor kInputColor(255, 255, 255);
// The calculated field and the grid's cross through the centre.
inline const QColor kCalculatedColor(255, 255, 0);
