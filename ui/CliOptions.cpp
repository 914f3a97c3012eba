#include "ui/CliOptions.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/numtext.h"
#include "export/PlainNumbers.h"
#include "ui/CliCommand.h"

void RefuseOption(const QCommandLineParser& parser, const QString& option, const std::string& why) {
    throw UsageError("--" + option.toStdString() + ": '" + parser.value(option).toStdString() +
                     "' " + why);
}

double NumberOption(const QCommandLineParser& parser, const QString& option) {
    try {
        return engine::ParseNumber(parser.value(option).toStdString(), exporting::PlainNumbers());
    } catch (const engine::ConversionError&) {
        RefuseOption(parser, option, "is not a number");
    }
}

void CheckNotNegative(const QCommandLineParser& parser, const QString& option, double value) {
    if (value < 0) RefuseOption(parser, option, "is negative");
}

void CheckWholeMonths(const QCommandLineParser& parser, const QString& option, double value,
                      int most) {
    if (value != std::floor(value) || value < 1 || value > most)
        RefuseOption(parser, option,
                     "is not a whole number of months from 1 to " + std::to_string(most));
}
