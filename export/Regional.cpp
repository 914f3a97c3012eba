#include "export/Regional.h"

#include <locale.h>

#include <QRegularExpression>
#include <QString>
#include <QUtf8StringView>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <type_traits>
#include <unicode/unum.h>

namespace {

// The engine's currency formats, with "$" for the symbol and "1" for the number.
constexpr std::array<const char*, 4> kPositiveFormats = {"$1", "1$", "$ 1", "1 $"};
constexpr std::array<const char*, 16> kNegativeFormats = {
    "($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
// The engine's percent formats, with "1" for the number.
constexpr std::array<const char*, 4> kPercentFormats = {"1%", "1 %", "%1", "% 1"};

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

// Reduces a number pattern to the pattern form of the tables above: its
// positive part, any run of digits and separators as "1", any space as " ".
QString ReducedPattern(QString pattern) {
    pattern = pattern.section(QLatin1Char(';'), 0, 0);
    pattern.replace(
        QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral(" "));
    pattern.replace(QRegularExpression(QStringLiteral("[#0-9,.]+")), QStringLiteral("1"));
    return pattern;
}

// Qt knows no percent pattern of a locale; the ICU it is built on does.
QString PercentPattern(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
        unum_open(UNUM_PERCENT, nullptr, 0, locale.name().toLatin1().constData(), nullptr,
                  &status),
        &unum_close);
    if (U_FAILURE(status)) return {};
    std::array<UChar, 64> pattern{};
    const int32_t length = unum_toPattern(format.get(), false, pattern.data(),
                                          static_cast<int32_t>(pattern.size()), &status);
    if (U_FAILURE(status)) return {};
    return ReducedPattern(QString::fromUtf16(pattern.data(), length));
}

template <std::size_t N>
int FormatIndex(const std::array<const char*, N>& formats, const QString& pattern, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (pattern == QLatin1String(formats[i])) return static_cast<int>(i);
    return fallback;
}

// The engine's formats for the C library's placement of the currency symbol:
// whether it precedes the number and how a space separates them (0 none, 1
// between symbol and number, 2 between symbol and sign), and, for negative
// amounts, where the sign goes (0 parentheses, 1 before all, 2 after all, 3
// just before the symbol, 4 just after it). Placements the engine cannot write
// take the nearest it can.
int PositiveFormat(bool precedes, int separated) {
    return (precedes ? 0 : 1) + (separated != 0 ? 2 : 0);
}

int NegativeFormat(bool precedes, int separated, int signPosition) {
    // Indexed by the sign's position and the space.
    constexpr int kPreceding[5][3] = {{0, 14, 14}, {1, 9, 1}, {3, 11, 3}, {1, 9, 1}, {2, 12, 12}};
    constexpr int kFollowing[5][3] = {{4, 15, 15}, {5, 8, 5}, {7, 10, 7}, {6, 13, 13}, {7, 10, 7}};
    return (precedes ? kPreceding : kFollowing)[signPosition][separated];
}

// A separator from the C library: UTF-8, and none when it has none.
std::optional<char> LibrarySeparator(const char* text, char fallback) {
    if (text == nullptr || *text == '\0' || !QUtf8StringView(text).isValidUtf8())
        return std::nullopt;
    return SeparatorChar(QString::fromUtf8(text), fallback);
}

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};

// The name of the environment's numeric format, chosen as the C library chooses it.
QString NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty()) return QString::fromLocal8Bit(name);
    }
    return QStringLiteral("C");
}

// Reads the C library's conventions of the environment's numeric and monetary
// formats into `settings`, unless the C library has no such locale.
void ReadLibraryConventions(engine::RegionalSettings& settings) {
    const std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter> environment(
        newlocale(LC_NUMERIC_MASK | LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr)));
    if (!environment) return;
    const locale_t previous = uselocale(environment.get());
    const lconv conventions = *localeconv();
    uselocale(previous);

    // The C/POSIX locale has no currency of its own.
    if (*conventions.currency_symbol == '\0') {
        settings = engine::RegionalSettings::UnitedStates();
        return;
    }
    if (const auto decimal = LibrarySeparator(conventions.decimal_point, settings.decimalSeparator))
        settings.decimalSeparator = *decimal;
    if (const auto group = LibrarySeparator(conventions.thousands_sep, settings.thousandSeparator))
        settings.thousandSeparator = *group;
    if (settings.thousandSeparator == settings.decimalSeparator)
        settings.thousandSeparator = settings.decimalSeparator == ',' ? '.' : ',';
    if (QUtf8StringView(conventions.currency_symbol).isValidUtf8())
        settings.currencySymbol = conventions.currency_symbol;
    // The C library knows no percent format: it comes from the same locale's pattern.
    settings.percentFormat = FormatIndex(kPercentFormats, PercentPattern(QLocale(NumericLocaleName())),
                                         settings.percentFormat);
    if (conventions.p_cs_precedes != CHAR_MAX && conventions.p_sep_by_space >= 0 &&
        conventions.p_sep_by_space <= 2)
        settings.positiveCurrencyFormat =
            PositiveFormat(conventions.p_cs_precedes == 1, conventions.p_sep_by_space);
    if (conventions.n_cs_precedes != CHAR_MAX && conventions.n_sep_by_space >= 0 &&
        conventions.n_sep_by_space <= 2 && conventions.n_sign_posn >= 0 &&
        conventions.n_sign_posn <= 4)
        settings.negativeCurrencyFormat = NegativeFormat(
            conventions.n_cs_precedes == 1, conventions.n_sep_by_space, conventions.n_sign_posn);
}

}  // namespace

engine::RegionalSettings RegionalFromSystem() {
    engine::RegionalSettings settings = RegionalFromLocale(QLocale::system());
    ReadLibraryConventions(settings);
    return settings;
}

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
    settings.percentFormat =
        FormatIndex(kPercentFormats, PercentPattern(locale), settings.percentFormat);
    return settings;
}

std::string PercentAround(const std::string& number, const engine::RegionalSettings& rs) {
    const std::string noBreakSpace = "\u00a0";
    switch (rs.percentFormat) {
        case 1:
            return number + noBreakSpace + "%";
        case 2:
            return "%" + number;
        case 3:
            return "%" + noBreakSpace + number;
        default:
            return number + "%";
    }
}
