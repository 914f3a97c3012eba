/*
 * Ties the --file option to the loan file it names: one shared option name serves to declare the
 * option, read the file and word refusals around its path.
 */
#include "cli/LoanFileOption.h"

#include "cli/CliOptions.h"

namespace {

const QString kFile = QStringLiteral("file");

}  // namespace

QCommandLineOption LoanFileOption(const QString& description) {
    return QCommandLineOption(kFile, description, QStringLiteral("FILE"));
}

std::optional<exporting::LoanFile> LoanFileOf(const QCommandLineParser& parser) {
    if (!parser.isSet(kFile)) return std::nullopt;
    return exporting::ReadLoanFile(parser.value(kFile));
}

void RefuseWithoutPart(const QCommandLineParser& parser, const std::string& part,
                       const std::string& needed) {
    // Without --file the message is `needed` alone; with it, the path leads: 'x' has no schedule,
    // so --schedule needs --loan.
    if (!parser.isSet(kFile)) throw UsageError(needed);
    throw UsageError("'" + Printable(parser.value(kFile)) + "' has no " + part + ", so " + needed);
}

void RefuseFileValue(const QCommandLineParser& parser, const QString& place, const QString& why) {
    throw exporting::LoanFileError(exporting::LoanFileError::Kind::Invalid, parser.value(kFile),
                                   place + QStringLiteral(": ") + why);
}
