#include "ui/splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include "Icons.h"
#include "SplashPicture.h"
#include "widgets/WindowPlacement.h"

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Timer1(new QTimer(this)) {
    setFixedSize(kSplashSize);
    Timer1->setInterval(kShowMs);
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    widgets::CentreOnScreen(*this, QGuiApplication::primaryScreen());
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = Picture(ratio);
    QPainter(this).drawPixmap(0, 0, picture_);
}

QPixmap TSplashScreen::Picture(qreal ratio) const {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    QPixmap picture = DrawnPicture(QStringLiteral("splash"), pixels);
    const bool drawnAhead = !picture.isNull();
    if (!drawnAhead) picture = QPixmap(pixels);
    picture.setDevicePixelRatio(ratio);
    if (!drawnAhead) {
        QPainter painter(&picture);
        DrawSplashPicture(painter);
    }
    return picture;
}

void TSplashScreen::Timer1Timer() {
    Timer1->stop();
    close();
}

void TSplashScreen::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TSplashScreen::FormClose() {
    setAttribute(Qt::WA_DeleteOnClose);
}
