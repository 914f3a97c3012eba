#include "ui/Regional.h"

#include <QRegularExpression>
#include <QString>
#include <array>

namespace {

// The engine's currency formats, with "$" for the symbol and "1" for the number.
constexpr std::array<const char*, 4> kPositiveFormats = {"$1", "1$", "$ 1", "1 $"};
constexpr std::array<const char*, 16> kNegativeFormats = {
    "($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

// The engine writes single-byte separators: a space of any width becomes a
// plain space, and anything else it cannot write keeps the fallback.
char SeparatorChar(const QString& separator, char fallback) {
    if (separator.size() != 1) return fallback;
    const QChar c = separator.front();
    if (c.isSpace()) return ' ';
    return c.unicode() < 0x80 && c.isPrint() ? c.toLatin1() : fallback;
}

// Reduces a currency text of the locale to the pattern form of the tables above.
QString CurrencyPattern(const QLocale& locale, double value) {
    const QString symbol = locale.currencySymbol();
    QString text = locale.toCurrencyString(value);
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{061C}]")));
    text.replace(QChar(0x2212), QLatin1Char('-'));
    if (!symbol.isEmpty()) text.replace(symbol, QStringLiteral("$"));
    text.replace(
        QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("\\d[\\d\\D]*\\d|\\d")), QStringLiteral("1"));
    return text;
}

template <std::size_t N>
int FormatIndex(const std::array<const char*, N>& formats, const QString& pattern, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (pattern == QLatin1String(formats[i])) return static_cast<int>(i);
    return fallback;
}

}  // namespace

engine::RegionalSettings RegionalFromLocale(const QLocale& locale) {
    engine::RegionalSettings settings = engine::RegionalSettings::UnitedStates();
    if (locale.language() == QLocale::C) return settings;

    settings.decimalSeparator = SeparatorChar(locale.decimalPoint(), settings.decimalSeparator);
    settings.thousandSeparator = SeparatorChar(locale.groupSeparator(), settings.thousandSeparator);
    if (settings.thousandSeparator == settings.decimalSeparator)
        settings.thousandSeparator = settings.decimalSeparator == ',' ? '.' : ',';
    settings.currencySymbol = locale.currencySymbol().toStdString();
    settings.positiveCurrencyFormat = FormatIndex(kPositiveFormats, CurrencyPattern(locale, 1.0),
                                                  settings.positiveCurrencyFormat);
    settings.negativeCurrencyFormat = FormatIndex(kNegativeFormats, CurrencyPattern(locale, -1.0),
                                                  settings.negativeCurrencyFormat);
    return settings;
}
