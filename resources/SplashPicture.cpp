#include "SplashPicture.h"

#include <QPainter>

#include "Fonts.h"
#include "tarnquist_config.h"

void DrawSplashPicture(QPainter& painter) {
    using namespace tarnquist::config;
    const QRect area(QPoint(0, 0), kSplashSize);
    const QRect frame = area.adjusted(0, 0, -1, -1);
    painter.fillRect(area, QColor(255, 255, 255));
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
