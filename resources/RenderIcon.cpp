// Build tool: draws a picture at the given size, a number for a square or
// WIDTHxHEIGHT, into a PNG file, or for any other file name into its premultiplied
// 32-bit ARGB pixels as they lie in memory, which the program shows without a decoder.
// The picture is an SVG file, with the name ":splash" the start-up window's
// picture, scaled to the size as the window draws it on a screen of that many device
// pixels to its point, or with a name under ":/qt-project.org/" one of Qt's own
// pictures, at the size it has.
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "SplashPicture.h"

namespace {

QSize ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    const int width = parts.first().toInt();
    const int height = parts.size() == 2 ? parts.last().toInt() : width;
    return parts.size() <= 2 ? QSize(width, height) : QSize();
}

const QString kSplashName = QStringLiteral(":splash");
const QString kQtPictures = QStringLiteral(":/qt-project.org/");

bool Draw(const QString& source, QImage& image) {
    if (source.startsWith(kQtPictures)) {
        const QImage picture(source);
        if (picture.size() != image.size()) return false;
        image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return true;
    }
    if (source == kSplashName) {
        image.setDevicePixelRatio(qreal(image.width()) / kSplashSize.width());
        QPainter painter(&image);
        DrawSplashPicture(painter);
        return true;
    }
    QSvgRenderer renderer(source);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    return renderer.isValid();
}

bool Save(const QImage& image, const QString& path) {
    if (path.endsWith(QLatin1String(".png"))) return image.save(path, "PNG");
    QFile file(path);
    const auto bytes = reinterpret_cast<const char*>(image.constBits());
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes, image.sizeInBytes()) == image.sizeInBytes();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: render_icon IN.svg|:splash|:/qt-project.org/PICTURE OUT.png "
                     "SIZE|WIDTHxHEIGHT\n";
        return EXIT_FAILURE;
    }
    // The pictures' text needs the font database; Qt's own pictures are resources of
    // its widgets library.
    QApplication app(argc, argv);
    const QSize size = ParseSize(QString::fromLocal8Bit(argv[3]));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty() || !Draw(QString::fromLocal8Bit(argv[1]), image)) {
        std::cerr << "render_icon: cannot draw " << argv[1] << " at size " << argv[3] << "\n";
        return EXIT_FAILURE;
    }
    if (!Save(image, QString::fromLocal8Bit(argv[2]))) {
        std::cerr << "render_icon: cannot write " << argv[2] << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
