#include "PictureIconEngine.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "Icons.h"

PictureIconEngine::PictureIconEngine(QList<File> files) : FFiles(std::move(files)) {}

const PictureIconEngine::File& PictureIconEngine::BestFile(const QSize& size) const {
    const auto fits = std::find_if(FFiles.cbegin(), FFiles.cend(), [&size](const File& file) {
        return file.size.width() >= size.width() && file.size.height() >= size.height();
    });
    return fits != FFiles.cend() ? *fits : FFiles.constLast();
}

const QIcon& PictureIconEngine::Decoded(const File& file) {
    if (!FDecodedPaths.contains(file.path)) {
        FDecoded.addPixmap(QPixmap::fromImage(ReadPixels(file.path, file.size)));
        FDecodedPaths.append(file.path);
    }
    return FDecoded;
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (FFiles.isEmpty()) return QSize();
    QSize actual = BestFile(size).size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (FFiles.isEmpty()) return QPixmap();
    return Decoded(BestFile(size)).pixmap(size, 1.0, mode, state);
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    if (FFiles.isEmpty()) return;
    const qreal ratio = painter->device()->devicePixelRatio();
    Decoded(BestFile(rect.size() * ratio)).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const File& file : FFiles) sizes.append(file.size);
    return sizes;
}

bool PictureIconEngine::isNull() {
    return FFiles.isEmpty();
}

QString PictureIconEngine::key() const {
    return QStringLiteral("PictureIconEngine");
}

QIconEngine* PictureIconEngine::clone() const {
    return new PictureIconEngine(FFiles);
}
