// Build tool: draws an SVG picture into a square PNG of the given size, for the
// icon theme's fixed-size folders.
#include <cstdlib>
#include <iostream>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: render_icon IN.svg OUT.png SIZE\n";
        return EXIT_FAILURE;
    }
    QGuiApplication app(argc, argv);  // the pictures' text needs the font database
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[3]);
    if (!renderer.isValid() || size <= 0) {
        std::cerr << "render_icon: cannot draw " << argv[1] << " at size " << argv[3] << "\n";
        return EXIT_FAILURE;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "render_icon: cannot write " << argv[2] << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
