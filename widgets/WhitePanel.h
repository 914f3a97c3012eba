#pragma once

#include <QFrame>

class QRect;

namespace widgets {

// The white panel at `geometry` in `parent` that holds a small box's texts,
// with black text on it also under a dark desktop palette.
QFrame* AddWhitePanel(QWidget* parent, const QRect& geometry, QFrame::Shadow shadow);

}  // namespace widgets
