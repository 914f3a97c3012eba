#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

#include "tarnquist_config.h"

namespace widgets {

// A module in the modules folder beside the program, named without its platform prefix
// and suffix.
inline QString ProgramModulePath(const QString& name) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QDir(programFolder.filePath(tarnquist::config::kModuleFolder)).filePath(name);
}

// Why a module's function could not be had, for the user: "can't load the WHAT: reason".
// `what` is translated in the context ProgramModule, where a language whose article
// goes with the noun gives it the article.
inline QString ModuleLoadError(const QLibrary& module, const QString& what) {
    return QCoreApplication::translate("ProgramModule", "can't load the %1: %2")
        .arg(what, module.errorString());
}

}  // namespace widgets
