#pragma once

#include <Qt>

class QScreen;
class QWidget;

namespace widgets {

// The frame of a window that opens beside the main window and can be resized
// and maximised, such as the repayment schedule or the offer comparison.
inline constexpr Qt::WindowFlags kResizableDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
    Qt::WindowMaximizeButtonHint;

// Puts a top-level window in the middle of the free area of `screen`, or of the
// primary screen when that is null, shrunk first where it would not fit there
// (at a large scale factor, say), so that no part of it is off the screen. The
// window's layout decides what gives way: its scrolling parts, not its buttons.
// A window that was shown before keeps the size the user gave it as far as it
// fits. The windows are mostly placed before they first show, when their frame
// is not known yet; a title bar's height is kept free for it then.
void CentreOnScreen(QWidget& window, const QScreen* screen);

}  // namespace widgets
