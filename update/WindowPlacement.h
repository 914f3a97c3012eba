#pragma once

class QWidget;

namespace update {

// Moves a top-level window to the middle of its screen's free area.
void CentreOnScreen(QWidget& window);

}  // namespace update
