#pragma once

#include <initializer_list>

class QAbstractButton;
class QLabel;
class QString;
class QWidget;

namespace widgets {

// Sizes a label with one line of plain text and no frame, margin or indent to
// its text, as QWidget::adjustSize() would, but measuring the text once:
// QLabel's size hint lays it out three times, and the main window sizes ten
// labels as it starts.
void FitToText(QLabel& label);

// The width one line of text takes in a widget's font, as FitToText measures it
// (once the style has had its say on the font).
int TextWidth(QWidget& widget, const QString& text);

// The width a button, tool button, radio button or check box needs to show its
// whole text beside its icon or indicator.
int NeededWidth(QAbstractButton& button);

// Heightens word-wrapped labels stacked top to bottom to the lines their texts
// take, moving each down by as much as the ones above it grew, and returns how
// much the stack grew: 0 while every text fits.
int FitStackToTexts(std::initializer_list<QLabel*> labels);

}  // namespace widgets
