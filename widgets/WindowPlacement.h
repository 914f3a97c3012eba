#pragma once

class QScreen;
class QWidget;

namespace widgets {

// Puts a top-level window in the middle of the free area of `screen`, or of the
// primary screen when that is null. The windows are placed before they first
// show, when their frame is not known yet, so the window's own size is centred.
void CentreOnScreen(QWidget& window, const QScreen* screen);

}  // namespace widgets
