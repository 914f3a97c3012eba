#pragma once

#include <QIcon>
#include <QStyle>

class QStyleOption;

// The Fusion style's own pictures (Qt's resource files), the only ones the main window
// takes from the style: the menu bar's overflow arrow, read as the PNG files they are,
// and the radio groups' frame, drawn at build time. The style reads them without
// naming a format, and an image reader that must guess loads every image-format
// plugin first, the SVG one with its library: 3.5 M instructions at start-up. Even
// told the format, the reader lists and inspects the plugins (0.6 M), which the frame,
// drawn in the first paint, now does without.
namespace FusionPictures {

// The overflow arrow of a menu bar or tool bar (SP_ToolBarHorizontalExtensionButton
// or SP_ToolBarVerticalExtensionButton), from the files, sizes and layout direction
// the style takes it from, read when first drawn or measured.
QIcon ExtensionIcon(QStyle::StandardPixmap which, const QStyleOption* option);

// Puts the group-box frame picture where the style's QPixmap(fileName) looks first,
// the application's pixmap cache, unless it is there already.
void CacheGroupBoxFrame();

}  // namespace FusionPictures
