#include "widgets/FitToText.h"

#include <QLabel>
#include <QStyle>

namespace widgets {

void FitToText(QLabel& label) {
    // The room and flags QLabel measures its size hint in.
    constexpr int kRoom = 2000;
    // The style may still change the font.
    label.ensurePolished();
    const int flags = QStyle::visualAlignment(label.layoutDirection(), label.alignment()) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    label.resize(label.fontMetrics().boundingRect(0, 0, kRoom, kRoom, flags, label.text()).size());
}

}  // namespace widgets
