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
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (FPicture.size() != pixels) FPicture = Picture(pixels);
    // Into the window's own size: on the screen that is the picture's pixels, one to one.
    QPainter(this).drawImage(rect(), FPicture);
}

QImage TSplashScreen::Picture(const QSize& pixels) const {
    QImage picture = DrawnPicture(QStringLiteral("splash"), pixels);
    if (!picture.isNull()) return picture;
    picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(qreal(pixels.width()) / width());
    {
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
