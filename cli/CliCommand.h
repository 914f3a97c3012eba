#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>
#include <string>

// An option or value on the command line that the program cannot take; what()
// says which and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts a text of --help, marked for lupdate with QT_TRANSLATE_NOOP("CommandLine", ...),
// in the user's language. The command line runs before any application object and
// its translations, so the program's entry gives it one; otherwise help is English.
using HelpTranslator = std::function<QString(const char* source)>;

// The English original of a text of --help.
inline QString English(const char* source) {
    return QString::fromUtf8(source);
}

// One thing the program does from the command line instead of opening its
// window, chosen by the option --name.
struct CliCommand {
    QString name;
    // The command's options as the usage line shows them.
    QString synopsis;
    // The description and the options' descriptions are in the words of the
    // HelpTranslator the command was made with.
    QString description;
    QList<QCommandLineOption> options;
    // The whole output for standard output. Throws UsageError for a bad option
    // value and the engine's errors for a calculation that fails.
    std::function<std::string(const QCommandLineParser& parser)> run;
};
