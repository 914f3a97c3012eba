#pragma once

#include <QIcon>
#include <QStyle>

class QStyleOption;

// The Fusion style's own pictures (Qt's resource files), read as the PNG files they
// are. The style reads them without naming a format, and an image reader that must
// guess loads every image-format plugin first, the SVG one with its library: 3.5 M
// instructions at start-up for the menu bar's overflow arrow and the radio groups'
// frame, the only pictures the main window takes from the style.
namespace FusionPictures {

// The overflow arrow of a menu bar or tool bar (SP_ToolBarHorizontalExtensionButton
// or SP_ToolBarVerticalExtensionButton), from the files, sizes and layout direction
// the style takes it from, read when first drawn or measured.
QIcon ExtensionIcon(QStyle::StandardPixmap which, const QStyleOption* option);

// Puts the group-box frame picture where the style's QPixmap(fileName) looks first,
// the application's pixmap cache, unless it is there already.
void CacheGroupBoxFrame();

}  // namespace FusionPictures
