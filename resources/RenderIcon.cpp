// Build tool: draws an SVG picture into a PNG of the given size, a number for a
// square or WIDTHxHEIGHT.
#include <cstdlib>
#include <iostream>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QSize ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    const int width = parts.first().toInt();
    const int height = parts.size() == 2 ? parts.last().toInt() : width;
    return parts.size() <= 2 ? QSize(width, height) : QSize();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: render_icon IN.svg OUT.png SIZE|WIDTHxHEIGHT\n";
        return EXIT_FAILURE;
    }
    QGuiApplication app(argc, argv);  // the pictures' text needs the font database
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QSize size = ParseSize(QString::fromLocal8Bit(argv[3]));
    if (!renderer.isValid() || size.isEmpty()) {
        std::cerr << "render_icon: cannot draw " << argv[1] << " at size " << argv[3] << "\n";
        return EXIT_FAILURE;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "render_icon: cannot write " << argv[2] << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
