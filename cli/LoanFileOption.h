#pragma once

// --file FILE of --schedule and --compare: the values a loan file gives the
// command, which the command's other options override.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>
#include <string>

#include "cli/CliCommand.h"
#include "export/LoanFile.h"

QCommandLineOption LoanFileOption(const QString& description);

// The file --file names, none without --file. exporting::LoanFileError when it
// cannot be read or is no loan file.
std::optional<exporting::LoanFile> LoanFileOf(const QCommandLineParser& parser);

// UsageError that `needed` ("--schedule needs --loan"), saying first that the
// file of --file, when there is one, has no `part` ("schedule") to give it.
[[noreturn]] void RefuseWithoutPart(const QCommandLineParser& parser, const std::string& part,
                                    const std::string& needed);

// A value the file gives that the engine refuses, as the file's error: `place`
// names the member ("comparison.offers[1]"), `why` is the engine's reason.
[[noreturn]] void RefuseFileValue(const QCommandLineParser& parser, const QString& place,
                                  const QString& why);
