#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

// The interface language, chosen apart from the regional formats: the first of the
// user's interface languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that is English
// or has a translation beside the program. English, the language of the sources, needs
// no file, so under English no translation file is opened.

// The language code ("de") of the first of uiLanguages that hasTranslation accepts, or
// an empty string when English (or no language at all) comes first.
QString ChooseTranslation(const QStringList& uiLanguages,
                          const std::function<bool(const QString&)>& hasTranslation);

// Loads the program's translation from programDir and Qt's own for the first of
// uiLanguages that has one, and returns that language, or an empty string for English.
QString InstallTranslations(QCoreApplication& application, const QString& programDir,
                            const QStringList& uiLanguages);

// The command line's translation, for a program that has no application object yet:
// translates a text of the context CommandLine, the English original where the
// translation has none. The translation is chosen and read at the first text asked
// for (only --help asks), from the folder of the running program.
std::function<QString(const char* source)> CommandLineTranslation();

// The language of the program's installed translation; empty under English.
QString TranslationLanguage();

// The translated sibling of a file the program reads ("vornix.hlp" becomes
// "vornix.de.hlp" under German) when it exists, else path itself.
QString TranslatedFile(const QString& path);
