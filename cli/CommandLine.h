#pragma once

#include <QStringList>
#include <optional>
#include <ostream>

#include "cli/CliCommand.h"

// The command line, decided before anything of the window exists. Arguments
// that are all options of Qt's application objects (-platform, -style,
// -geometry, -reverse...) are left to the window and its toolkit; anything
// else runs without the window: --help, --version, a command, or a refusal
// with status 64 for an unknown option or a stray argument.
//
// Exit statuses: 0 done, 3 the inputs give no valid result (the window's
// math-error text goes to standard error), 64 a bad option (a usage line goes to
// standard error), 65 a loan without a repayment schedule or a file of --file
// that is no loan file (why goes to standard error), 66 the file of --file does
// not exist or cannot be read, 74 standard output could not be written. Output
// is written only once it is complete. `translate` puts --help in the user's language; the
// other texts, read by scripts too, stay English.
std::optional<int> RunCommandLine(int argc, char** argv, const HelpTranslator& translate);

// The same for arguments given as a list (the program's name first).
int RunArguments(const QStringList& arguments, std::ostream& out, std::ostream& err,
                 const HelpTranslator& translate = English);
