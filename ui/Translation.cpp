#include "ui/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString& ChosenLanguage() {
    static QString language;
    return language;
}

QString TranslationFile(const QString& programDir, const QString& language) {
    return programDir + QStringLiteral("tarnquist_") + language + QStringLiteral(".qm");
}

// Qt's message for a translation it cannot load is of no use to the user; the
// program then simply stays in English.
bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QString ChooseTranslation(const QStringList& uiLanguages,
                          const std::function<bool(const QString&)>& hasTranslation) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English || language == QLocale::C) return {};
        if (language == QLocale::AnyLanguage) continue;
        const QString code = QLocale::languageToCode(language);
        if (hasTranslation(code)) return code;
    }
    return {};
}

QString InstallTranslations(QCoreApplication& application, const QString& programDir) {
    const QString language =
        ChooseTranslation(QLocale::system().uiLanguages(), [&programDir](const QString& code) {
            return QFileInfo::exists(TranslationFile(programDir, code));
        });
    if (language.isEmpty()) return {};
    if (!Install(application, TranslationFile(programDir, language), {})) return {};
    // Qt's standard buttons and dialogs; missing when Debian's Qt translations are not
    // installed, and then they stay English.
    Install(application, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ChosenLanguage() = language;
    return language;
}

QString TranslationLanguage() {
    return ChosenLanguage();
}

QString TranslatedFile(const QString& path) {
    if (ChosenLanguage().isEmpty()) return path;
    const QFileInfo file(path);
    const QString translated =
        file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('.') +
        ChosenLanguage() + QLatin1Char('.') + file.suffix();
    return QFileInfo::exists(translated) ? translated : path;
}
