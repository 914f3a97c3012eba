#include "export/OfferTable.h"

#include <limits>

#include "export/Csv.h"
#include "export/PlainNumbers.h"

namespace exporting {
namespace {

constexpr int kRateDecimals = 3;
constexpr int kPrecision = 17;

std::string PlainMoney(engine::Cents amount) {
    return engine::FixedText(static_cast<double>(amount) / 100, kPrecision, 2, PlainNumbers());
}

// Every digit before the point, however many: a file's numbers are never written
// with an exponent, which spreadsheets and scripts read as text or not at all. Fees
// that leave a cent financed give an effective rate of some 10^49 %.
std::string PlainRate(double percent) {
    constexpr int kAnyDigits = std::numeric_limits<double>::max_exponent10 + 1 + kRateDecimals;
    return engine::FixedText(percent, kAnyDigits, kRateDecimals, PlainNumbers());
}

std::vector<std::string> HorizonLine(const engine::OfferComparison& comparison) {
    std::vector<std::string> fields{"horizon=" + std::to_string(comparison.horizonMonths)};
    // Every line of the file has as many fields as an offer's line.
    fields.resize(kOfferColumns.size());
    return fields;
}

}  // namespace

std::string OfferRateText(double percent, const engine::RegionalSettings& rs) {
    return engine::FixedText(percent, kPrecision, kRateDecimals, rs) + "%";
}

std::string BreakEvenText(const std::optional<int32_t>& month, Wording wording) {
    return month ? std::to_string(*month)
                 : Worded(wording, "OfferTable", QT_TRANSLATE_NOOP("OfferTable", "never"))
                       .toStdString();
}

std::vector<std::vector<std::string>> OfferRows(const engine::OfferComparison& comparison,
                                                const std::vector<engine::Offer>& offers,
                                                const engine::RegionalSettings& rs,
                                                Wording wording) {
    std::vector<std::string> header;
    for (const char* column : kOfferColumns)
        header.push_back(Worded(wording, "OfferTable", column).toStdString());
    std::vector<std::vector<std::string>> rows{header};
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::OfferResult& result = comparison.offers[i];
        rows.push_back(
            {offers[i].name, engine::MoneyText(result.payment, rs),
             OfferRateText(result.aprPercent, rs), OfferRateText(result.effectiveRatePercent, rs),
             engine::MoneyText(result.totalPaid, rs), engine::MoneyText(result.totalInterest, rs),
             engine::MoneyText(result.atClosing, rs),
             engine::MoneyText(comparison.CostOverHorizon(i), rs),
             BreakEvenText(comparison.breakEven[i], wording)});
    }
    return rows;
}

std::string TabSeparated(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) text += (i == 0 ? "" : "\t") + row[i];
        text += '\n';
    }
    return text;
}

std::string OfferCsv(const engine::OfferComparison& comparison,
                     const std::vector<engine::Offer>& offers) {
    std::string csv = CsvLine(HorizonLine(comparison));
    csv += CsvLine(std::vector<std::string>(kOfferColumns.begin(), kOfferColumns.end()));
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::OfferResult& result = comparison.offers[i];
        const std::optional<int32_t>& breakEven = comparison.breakEven[i];
        csv += CsvLine(std::vector<std::string>{
            offers[i].name, PlainMoney(result.payment), PlainRate(result.aprPercent),
            PlainRate(result.effectiveRatePercent), PlainMoney(result.totalPaid),
            PlainMoney(result.totalInterest), PlainMoney(result.atClosing),
            PlainMoney(comparison.CostOverHorizon(i)),
            breakEven ? std::to_string(*breakEven) : std::string()});
    }
    return csv;
}

}  // namespace exporting
