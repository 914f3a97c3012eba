#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CompareCommand.h"
#include "cli/ScheduleCommand.h"
#include "cli/SpreadCommand.h"
#include "engine/errors.h"
#include "engine/schedule.h"
#include "export/ErrorTexts.h"
#include "export/LoanFile.h"
#include "export/MathErrorText.h"
#include "export/ProductPage.h"
#include "tarnquist_config.h"

namespace {

constexpr int kDone = 0;
constexpr int kNoValidResult = 3;
constexpr int kUsage = 64;       // EX_USAGE
constexpr int kDataError = 65;   // EX_DATAERR
constexpr int kNoInput = 66;     // EX_NOINPUT
constexpr int kSoftware = 70;    // EX_SOFTWARE
constexpr int kWriteError = 74;  // EX_IOERR

const char kProgram[] = "tarnquist";
constexpr qsizetype kHelpWidth = 79;
constexpr qsizetype kOptionColumn = 26;

// Each command is one entry here.
std::vector<CliCommand> MakeCommands(const HelpTranslator& say) {
    return {SpreadCommand(say), ScheduleCommand(say), CompareCommand(say)};
}

const std::vector<CliCommand>& Commands() {
    static const std::vector<CliCommand> commands = MakeCommands(English);
    return commands;
}

// The options Qt's application objects take for the window (QGuiApplication,
// its X11 platform and QApplication), each as one or more of its spellings. Qt
// takes them with one dash or two.
enum class ToolkitValue { None, Next, Joined };
struct ToolkitOption {
    const char* name;
    ToolkitValue value;
};
constexpr std::array<ToolkitOption, 22> kToolkitOptions = {{
    {"platform", ToolkitValue::Next},
    {"platformpluginpath", ToolkitValue::Next},
    {"platformtheme", ToolkitValue::Next},
    {"plugin", ToolkitValue::Next},
    {"qwindowgeometry", ToolkitValue::Next},
    {"qwindowicon", ToolkitValue::Next},
    {"qwindowtitle", ToolkitValue::Next},
    {"session", ToolkitValue::Next},
    {"display", ToolkitValue::Next},
    {"geometry", ToolkitValue::Next},
    {"title", ToolkitValue::Next},
    {"icon", ToolkitValue::Next},
    {"name", ToolkitValue::Next},
    {"style", ToolkitValue::Next},
    {"style", ToolkitValue::Joined},
    {"stylesheet", ToolkitValue::Next},
    {"stylesheet", ToolkitValue::Joined},
    {"qmljsdebugger", ToolkitValue::Joined},
    {"reverse", ToolkitValue::None},
    {"widgetcount", ToolkitValue::None},
    {"nograb", ToolkitValue::None},
    {"dograb", ToolkitValue::None},
}};

QString WithoutDashes(const QString& option) {
    return option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// How many arguments from `at` one toolkit option takes, or 0 when the argument
// there is none (or lacks its value).
qsizetype ToolkitArguments(const QStringList& arguments, qsizetype at) {
    const QString& argument = arguments.at(at);
    if (!argument.startsWith(QLatin1Char('-'))) return 0;
    const QString name = WithoutDashes(argument);
    for (const ToolkitOption& option : kToolkitOptions) {
        const QLatin1String known(option.name);
        switch (option.value) {
            case ToolkitValue::None:
                if (name == known) return 1;
                break;
            case ToolkitValue::Next:
                if (name == known && at + 1 < arguments.size()) return 2;
                break;
            case ToolkitValue::Joined:
                if (name.startsWith(known + QLatin1Char('='))) return 1;
                break;
        }
    }
    return 0;
}

// Where the first argument after the program's name that is not for the
// toolkit is; the end when there is none and the window is to open.
qsizetype FirstOwnArgument(const QStringList& arguments) {
    qsizetype at = 1;
    for (qsizetype taken = 0; at < arguments.size(); at += taken)
        if ((taken = ToolkitArguments(arguments, at)) == 0) break;
    return at;
}

std::string UsageLine() {
    std::string line = std::string("Usage: ") + kProgram + " [--help | --version";
    for (const CliCommand& command : Commands())
        line += " | --" + command.name.toStdString() + " [OPTION]...";
    return line + "]\n";
}

// The words of `text` in lines of at most kHelpWidth characters, each after `indent`
// spaces. Counted in characters, so that a translation's letters beyond ASCII take one.
QString Wrapped(const QString& text, qsizetype indent) {
    QString wrapped;
    QString line(indent, QLatin1Char(' '));
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.size() > indent && line.size() + 1 + word.size() > kHelpWidth) {
            wrapped += line + QLatin1Char('\n');
            line.fill(QLatin1Char(' '), indent);
        }
        if (line.size() > indent) line += QLatin1Char(' ');
        line += word;
    }
    return wrapped + line + QLatin1Char('\n');
}

// A line of the options' table: the names, then the description from kOptionColumn on.
QString TableRow(const QString& names, const QString& description) {
    const QString padded = names.leftJustified(std::max(names.size() + 2, kOptionColumn));
    return padded + Wrapped(description, kOptionColumn).mid(kOptionColumn);
}

QString OptionLine(const QCommandLineOption& option) {
    QString names = QStringLiteral("    --") + option.names().constFirst();
    if (!option.valueName().isEmpty()) names += QLatin1Char(' ') + option.valueName();
    return TableRow(names, option.description());
}

std::string HelpText(const HelpTranslator& say) {
    QString help =
        say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]..."))
            .arg(QLatin1String(kProgram)) +
        QLatin1Char('\n') +
        Wrapped(say(QT_TRANSLATE_NOOP(
                    "CommandLine", "Without options, opens the Tarnquist loan calculator window.")),
                0) +
        QLatin1Char('\n');
    for (const CliCommand& command : MakeCommands(say)) {
        help +=
            Wrapped(QStringLiteral("--") + command.name + QLatin1Char(' ') + command.synopsis, 2) +
            Wrapped(command.description, 4);
        for (const QCommandLineOption& option : command.options) help += OptionLine(option);
        help += QLatin1Char('\n');
    }
    help += TableRow(QStringLiteral("  -h, --help"),
                     say(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits."))) +
            TableRow(QStringLiteral("      --version"),
                     say(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and exits."))) +
            QLatin1Char('\n');
    //: Lines of at most 79 characters, as a terminal shows them.
    help += say(QT_TRANSLATE_NOOP("CommandLine",
                                  "Numbers are written with a full stop as the decimal mark. "
                                  "Options that the mode\n"
                                  "does not use are ignored.\n\n"
                                  "Exit status: 0 when the output is written, 3 when the inputs "
                                  "give no valid\n"
                                  "result, 64 for a bad option, 65 when the loan of --schedule is "
                                  "never repaid\n"
                                  "or the file of --file is no loan file, 66 when that file does "
                                  "not exist or\n"
                                  "cannot be read, 74 when the output cannot be written.\n\n"
                                  "Without a command, the options of Qt's application (-platform, "
                                  "-style,\n"
                                  "-geometry, -display, -reverse and the like) go to the window; "
                                  "any other\n"
                                  "argument is refused with status 64.\n\n"));
    help +=
        say(QT_TRANSLATE_NOOP("CommandLine", "Home page: %1"))
            .arg(QString::fromUtf8(tarnquist::config::kSiteUrl) + QLatin1String(kProductPagePath)) +
        QLatin1Char('\n');
    return help.toStdString();
}

std::string VersionText() {
    return std::string(kProgram) + ' ' + tarnquist::config::kVersion + "\nCopyright (C) " +
           tarnquist::config::kCopyrightYears + ' ' + tarnquist::config::kMakerName +
           "\nLicense: GNU General Public License, version 3 or later (GPL-3.0-or-later)\n";
}

// The commands that take the option `name` (given without its dashes).
std::vector<std::string> CommandsTaking(const QString& name) {
    std::vector<std::string> commands;
    for (const CliCommand& command : Commands())
        if (std::any_of(command.options.begin(), command.options.end(),
                        [&name](const QCommandLineOption& option) {
                            return option.names().contains(name);
                        }))
            commands.push_back("--" + command.name.toStdString());
    return commands;
}

// Why no command runs, for a first argument of our own that chooses none.
std::string Unchosen(const QString& first) {
    const QString name = first.section(QLatin1Char('='), 0, 0);
    if (name.startsWith(QStringLiteral("--"))) {
        const std::vector<std::string> commands = CommandsTaking(name.mid(2));
        if (!commands.empty())
            return "'" + Shown(first) + "' needs a command such as " + commands.front();
    }
    if (!first.startsWith(QLatin1Char('-'))) return "unexpected argument '" + Shown(first) + "'";
    for (const ToolkitOption& option : kToolkitOptions)
        if (WithoutDashes(first) == QLatin1String(option.name))
            return "'" + Shown(first) + "' needs a value";
    return "unknown option '" + Shown(first) + "'";
}

// The command the arguments choose; throws UsageError unless exactly one is chosen.
const CliCommand& ChosenCommand(const QStringList& arguments) {
    const CliCommand* chosen = nullptr;
    for (const CliCommand& command : Commands()) {
        if (!arguments.contains(QStringLiteral("--") + command.name)) continue;
        if (chosen != nullptr) throw UsageError("choose only one of the commands");
        chosen = &command;
    }
    if (chosen == nullptr) throw UsageError(Unchosen(arguments.value(FirstOwnArgument(arguments))));
    return *chosen;
}

std::string RunCommand(const QStringList& arguments) {
    const CliCommand& command = ChosenCommand(arguments);
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(command.name));
    parser.addOptions(command.options);
    if (!parser.parse(arguments)) {
        if (parser.unknownOptionNames().isEmpty())
            throw UsageError(parser.errorText().toStdString());
        const QString unknown = parser.unknownOptionNames().constFirst();
        const std::vector<std::string> commands = CommandsTaking(unknown);
        if (commands.empty()) throw UsageError("Unknown option '" + Shown(unknown) + "'.");
        std::string owners = commands.front();
        for (std::size_t i = 1; i < commands.size(); ++i) owners += " and " + commands[i];
        throw UsageError("--" + unknown.toStdString() + " is an option of " + owners +
                         ", not of --" + command.name.toStdString());
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("unexpected argument '" +
                         Shown(parser.positionalArguments().constFirst()) + "'");
    return command.run(parser);
}

// A stream over C's standard output or error. The program does without
// <iostream>: its static initialiser would make the standard streams and their
// locale at every start, the window's too, where only the command line writes.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(std::FILE* file) : FFile(file) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, FFile) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        return static_cast<std::streamsize>(
            std::fwrite(text, 1, static_cast<std::size_t>(count), FFile));
    }
    int sync() override { return std::fflush(FFile) == 0 ? 0 : -1; }

private:
    std::FILE* FFile;
};

// Everything at once, so that a failure never leaves half an output behind it.
int Write(std::ostream& out, const std::string& text, std::ostream& err) {
    out << text << std::flush;
    if (out) return kDone;
    err << kProgram << ": the output could not be written\n";
    return kWriteError;
}

}  // namespace

int RunArguments(const QStringList& arguments, std::ostream& out, std::ostream& err,
                 const HelpTranslator& translate) {
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")))
        return Write(out, HelpText(translate), err);
    if (arguments.contains(QStringLiteral("--version"))) return Write(out, VersionText(), err);
    try {
        return Write(out, RunCommand(arguments), err);
    } catch (const UsageError& error) {
        err << kProgram << ": " << Printable(QString::fromStdString(error.what())) << '\n'
            << UsageLine() << "Try '" << kProgram << " --help' for more information.\n";
        return kUsage;
    } catch (const exporting::LoanFileError& error) {
        err << kProgram << ": " << Printable(error.Text(exporting::Wording::Original)) << '\n';
        return error.kind() == exporting::LoanFileError::Kind::Unreadable ? kNoInput : kDataError;
    } catch (const engine::MathError&) {
        err << kMathErrorText << '\n';
        return kNoValidResult;
    } catch (const engine::NotRepaidError& error) {
        err << kProgram << ": "
            << exporting::NotRepaidText(error.reason(), exporting::Wording::Original).toStdString()
            << '\n';
        return kDataError;
    } catch (const std::exception& error) {
        err << kProgram << ": " << Printable(QString::fromStdString(error.what())) << '\n';
        return kSoftware;
    }
}

std::optional<int> RunCommandLine(int argc, char** argv, const HelpTranslator& translate) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (FirstOwnArgument(arguments) == arguments.size()) return std::nullopt;
    FileBuffer outBuffer(stdout);
    FileBuffer errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    return RunArguments(arguments, out, err, translate);
}
