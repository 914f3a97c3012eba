#include "Icons.h"

#include <algorithm>

#include <QStringList>
#include <iterator>

#include "PictureIconEngine.h"
#include "PictureSizes.h"

namespace {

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
        files.append({QStringLiteral(":/icons/%1/%2.argb").arg(name, size), SizeFromName(size)});
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.size.width() < b.size.width(); });
    return QIcon(new PictureIconEngine(std::move(files)));
}
