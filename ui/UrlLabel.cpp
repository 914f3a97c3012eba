#include "UrlLabel.h"
#include "widgets/Contrast.h"

#include <QMouseEvent>

namespace {

const QColor kLinkColor(0, 0, 255);
const QColor kHoverColor(128, 0, 128);

}  // namespace

TUrlLabel::TUrlLabel(const QUrl& url, QWidget* parent)
    : QLabel(url.authority(), parent), FUrl(url) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColor(kLinkColor);
    setCursor(Qt::PointingHandCursor);
    setAccessibleDescription(url.toString());
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Opener.OpenPage(FUrl);
    QLabel::mousePressEvent(event);
}

void TUrlLabel::enterEvent(QEnterEvent* event) {
    setTextColor(kHoverColor);
    QLabel::enterEvent(event);
}

void TUrlLabel::leaveEvent(QEvent* event) {
    setTextColor(kLinkColor);
    QLabel::leaveEvent(event);
}

void TUrlLabel::setTextColor(const QColor& color) {
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText,
                     widgets::Readable(color, colored.color(backgroundRole())));
    setPalette(colored);
}
