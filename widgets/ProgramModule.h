#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

namespace widgets {

// A module in the program's own folder, named without its platform prefix and suffix.
inline QString ProgramModulePath(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Why a module's function could not be had, for the user: "can't load the WHAT: reason".
inline QString ModuleLoadError(const QLibrary& module, const QString& what) {
    return "can't load the " + what + ": " + module.errorString();
}

}  // namespace widgets
