#include "export/SaveFile.h"

#include <QDir>
#include <QSaveFile>

namespace exporting {

void SaveFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (!saved) {
        throw SaveError(QStringLiteral("%1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString())
                            .toStdString());
    }
}

}  // namespace exporting
