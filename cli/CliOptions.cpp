#include "cli/CliOptions.h"

#include <cmath>

#include "cli/CliCommand.h"
#include "engine/errors.h"
#include "engine/numtext.h"
#include "export/PlainNumbers.h"

namespace {

QString Escaped(char32_t c) {
    switch (c) {
        case U'\n':
            return QStringLiteral("\\n");
        case U'\t':
            return QStringLiteral("\\t");
        case U'\r':
            return QStringLiteral("\\r");
        default:
            return c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

bool NeedsEscape(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The first `count` characters of `characters`, escaped where needed.
std::string EscapedText(const QList<uint>& characters, qsizetype count) {
    QString text;
    for (const char32_t c : characters.first(count))
        text += NeedsEscape(c) ? Escaped(c) : QString::fromUcs4(&c, 1);
    return text.toStdString();
}

}  // namespace

std::string Printable(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return EscapedText(characters, characters.size());
}

std::string Shown(const QString& value) {
    const QList<uint> characters = value.toUcs4();
    if (characters.size() <= kShownLength) return EscapedText(characters, characters.size());
    return EscapedText(characters, kShownLength) + "...";
}

void RefuseValue(const QString& option, const QString& value, const std::string& why) {
    throw UsageError("--" + option.toStdString() + ": '" + Shown(value) + "' " + why);
}

void RefuseOption(const QCommandLineParser& parser, const QString& option, const std::string& why) {
    RefuseValue(option, parser.value(option), why);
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
