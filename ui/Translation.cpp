#include "ui/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// The object name of the program's own translator, which tells it from Qt's.
constexpr char kProgramTranslator[] = "tarnquist";

QString TranslationFile(const QString& programDir, const QString& language) {
    return programDir + QStringLiteral("tarnquist_") + language + QStringLiteral(".qm");
}

// Qt's message for a translation it cannot load is of no use to the user; the
// program then simply stays in English.
bool Install(QCoreApplication& application, const QString& file, const QString& folder,
             const char* name) {
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(name));
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// The first of the user's languages that has a translation beside the program,
// or none for English.
QString LanguageBeside(const QString& programDir, const QStringList& uiLanguages) {
    return ChooseTranslation(uiLanguages, [&programDir](const QString& code) {
        return QFileInfo::exists(TranslationFile(programDir, code));
    });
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

QString InstallTranslations(QCoreApplication& application, const QString& programDir,
                            const QStringList& uiLanguages) {
    const QString language = LanguageBeside(programDir, uiLanguages);
    if (language.isEmpty()) return {};
    if (!Install(application, TranslationFile(programDir, language), {}, kProgramTranslator))
        return {};
    // Qt's standard buttons and dialogs; missing when Debian's Qt translations are not
    // installed, and then they stay English.
    Install(application, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtbase");
    return language;
}

std::function<QString(const char* source)> CommandLineTranslation() {
    return [translator = std::shared_ptr<QTranslator>()](const char* source) mutable {
        if (translator == nullptr) {
            translator = std::make_shared<QTranslator>();
            // No application object tells the program's folder yet.
            const QString programDir =
                QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/');
            const QString language = LanguageBeside(programDir, QLocale::system().uiLanguages());
            // A file that does not load leaves the help in English.
            if (!language.isEmpty())
                static_cast<void>(translator->load(TranslationFile(programDir, language)));
        }
        const QString translated = translator->translate("CommandLine", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
}

QString TranslationLanguage() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return {};
    const auto* translator = application->findChild<QTranslator*>(QLatin1String(kProgramTranslator),
                                                                  Qt::FindDirectChildrenOnly);
    return translator != nullptr ? translator->language() : QString();
}

QString TranslatedFile(const QString& path) {
    const QString language = TranslationLanguage();
    if (language.isEmpty()) return path;
    const QFileInfo file(path);
    const QString translated = file.path() + QLatin1Char('/') + file.completeBaseName() +
                               QLatin1Char('.') + language + QLatin1Char('.') + file.suffix();
    return QFileInfo::exists(translated) ? translated : path;
}
