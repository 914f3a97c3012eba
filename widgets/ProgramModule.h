#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace widgets {

// A module in the program's own folder, named without its platform prefix and suffix.
inline QString ProgramModulePath(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace widgets
