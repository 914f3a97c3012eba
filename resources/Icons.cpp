#include "Icons.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "PictureIconEngine.h"

namespace {

// A picture's file is named after its size: "20.argb" or "144x155.argb".
QSize SizeFromName(const QString& file) {
    const QStringList sides = QFileInfo(file).completeBaseName().split(QLatin1Char('x'));
    const int width = sides.first().toInt();
    return QSize(width, sides.size() == 2 ? sides.last().toInt() : width);
}

}  // namespace

QIcon ProgramIcon(const QString& name) {
    const QDir folder(QStringLiteral(":/icons/%1").arg(name));
    QList<PictureIconEngine::File> files;
    for (const QString& file : folder.entryList(QDir::Files))
        files.append({folder.filePath(file), SizeFromName(file)});
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.size.width() < b.size.width(); });
    return QIcon(new PictureIconEngine(std::move(files)));
}
