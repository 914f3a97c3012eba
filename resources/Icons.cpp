#include "Icons.h"

#include <algorithm>

#include <QImage>
#include <QResource>
#include <QStringList>
#include <iterator>

#include "PictureIconEngine.h"
#include "PictureSizes.h"

namespace {

QString PicturePath(const QString& name, const QString& size) {
    return QStringLiteral(":/icons/%1/%2.argb").arg(name, size);
}

QString SizeName(const QSize& size) {
    return size.width() == size.height()
               ? QString::number(size.width())
               : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A size as the build names a picture's file after it: "20" (a square) or "144x155".
QSize SizeFromName(const QString& size) {
    const QStringList sides = size.split(QLatin1Char('x'));
    const int width = sides.first().toInt();
    return QSize(width, sides.size() == 2 ? sides.last().toInt() : width);
}

// Listing the resource folder instead costs some 0.1 M instructions a picture.
QStringList DrawnSizes(const QString& name) {
    const auto* const end = std::end(kPictureSizes);
    const auto* const found =
        std::find_if(std::begin(kPictureSizes), end,
                     [&name](const auto& entry) { return name == QLatin1String(entry.name); });
    if (found == end) return {};
    return QString::fromLatin1(found->sizes).split(QLatin1Char(' '));
}

}  // namespace

QIcon ProgramIcon(const QString& name) {
    QList<PictureIconEngine::File> files;
    for (const QString& size : DrawnSizes(name))
        files.append({PicturePath(name, size), SizeFromName(size)});
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.size.width() < b.size.width(); });
    return QIcon(new PictureIconEngine(std::move(files)));
}

QImage DrawnPicture(const QString& name, const QSize& size) {
    const QString sizeName = SizeName(size);
    if (!DrawnSizes(name).contains(sizeName)) return QImage();
    return ReadPixels(PicturePath(name, sizeName), size);
}

QImage ReadPixels(const QString& path, const QSize& size) {
    const QResource resource(path);
    if (resource.uncompressedSize() != qsizetype(size.width()) * size.height() * 4) return QImage();
    constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
    // Stored as it is: the picture is the program's own read-only memory.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QImage(resource.data(), size.width(), size.height(), kFormat);
    // Packed: the picture keeps the unpacked bytes instead of a copy of them.
    auto* const unpacked = new QByteArray(resource.uncompressedData());
    return QImage(
        reinterpret_cast<uchar*>(unpacked->data()), size.width(), size.height(), kFormat,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, unpacked);
}
