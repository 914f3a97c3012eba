#pragma once

class QLabel;

namespace widgets {

// Sizes a label with one line of plain text and no frame, margin or indent to
// its text, as QWidget::adjustSize() would, but measuring the text once:
// QLabel's size hint lays it out three times, and the main window sizes ten
// labels as it starts.
void FitToText(QLabel& label);

}  // namespace widgets
