#pragma once

#include <QLabel>
#include <QUrl>

#include "ui/LinkOpener.h"

// A label that reads like a link in a web page: blue and underlined, purple while
// the mouse is over it, and a press opens its page.
class TUrlLabel : public QLabel {
    Q_OBJECT

public:
    TUrlLabel(const QUrl& url, QWidget* parent = nullptr);

    const QUrl& url() const { return FUrl; }

    TLinkOpener Opener;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setTextColor(const QColor& color);

    QUrl FUrl;
};
