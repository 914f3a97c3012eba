#include "ui/splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "resources/Icons.h"
#include "tarnquist_config.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 126;

QFont SplashFont(int pixelSize, QFont::Weight weight) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

}  // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Timer1(new QTimer(this)) {
    setFixedSize(kWidth, kHeight);
    Timer1->setInterval(kShowMs);
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    using namespace tarnquist::config;
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(frame);
    painter.drawRect(frame.adjusted(3, 3, -3, -3));

    ProgramIcon(QStringLiteral("tarnquist")).paint(&painter, QRect(16, 16, 40, 40));
    painter.setFont(SplashFont(24, QFont::Bold));
    painter.drawText(QRect(66, 14, 180, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(kProgramName));
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(SplashFont(11, QFont::Normal));
    painter.drawText(QRect(66, 44, 180, 14), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Version %1").arg(QString::fromLatin1(kVersion)));
    painter.drawText(QRect(12, 72, 232, 14), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Copyright \u00A9 2000 %1. All rights reserved.")
                         .arg(QString::fromLatin1(kMakerName)));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(12, 94, 232, 14), Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::fromLatin1(kSiteUrl));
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
