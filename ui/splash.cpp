#include "ui/splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include "Fonts.h"
#include "tarnquist_config.h"
#include "widgets/WindowPlacement.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 126;

}  // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Timer1(new QTimer(this)) {
    setFixedSize(kWidth, kHeight);
    Timer1->setInterval(kShowMs);
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    widgets::CentreOnScreen(*this, QGuiApplication::primaryScreen());
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        DrawPicture(painter);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

void TSplashScreen::DrawPicture(QPainter& painter) const {
    using namespace tarnquist::config;
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(frame);
    painter.drawRect(frame.adjusted(3, 3, -3, -3));

    painter.setFont(ArialFont(24, QFont::Bold));
    painter.drawText(QRect(12, 12, 232, 30), Qt::AlignCenter, QString::fromLatin1(kProgramName));
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(ArialFont(11, QFont::Normal));
    painter.drawText(QRect(12, 44, 232, 14), Qt::AlignCenter,
                     QStringLiteral("Version %1").arg(QString::fromLatin1(kVersion)));
    painter.drawText(QRect(12, 64, 232, 28), Qt::AlignCenter,
                     QStringLiteral("Copyright \u00A9 2000 %1.\nAll rights reserved.")
                         .arg(QString::fromLatin1(kMakerName)));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(12, 98, 232, 14), Qt::AlignCenter, QString::fromLatin1(kSiteUrl));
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
