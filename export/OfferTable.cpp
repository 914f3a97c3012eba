#include "export/OfferTable.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include "export/Csv.h"
#include "export/PlainNumbers.h"
#include "export/Regional.h"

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

constexpr std::size_t kFileColumns = kOfferColumns.size() + kOfferInputColumns.size();

std::string Translated(Wording wording, const char* source) {
    return Worded(wording, "OfferTable", source).toStdString();
}

// "A", "A and B", "A, B and C".
std::string NamesText(const std::vector<std::size_t>& indexes,
                      const std::vector<std::string>& offerNames, Wording wording) {
    std::string names = offerNames.at(indexes.front());
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        const std::string& name = offerNames.at(indexes[i]);
        if (i + 1 < indexes.size()) {
            names += ", " + name;
            continue;
        }
        names = Worded(wording, "OfferTable", QT_TRANSLATE_NOOP("OfferTable", "%1 and %2"))
                    .arg(QString::fromStdString(names), QString::fromStdString(name))
                    .toStdString();
    }
    return names;
}

// One run of the cheapest line; the last of several runs lasts to the horizon.
// The arguments go in at once, so that a name holding "%2" stays as typed.
std::string RunText(const engine::CheapestRun& run, bool last, const std::string& names,
                    Wording wording) {
    const QString who = QString::fromStdString(names);
    const QString first = QString::number(run.firstMonth);
    if (last || run.firstMonth == run.lastMonth) {
        const char* form = last ? QT_TRANSLATE_NOOP("OfferTable", "%1 from month %2")
                                : QT_TRANSLATE_NOOP("OfferTable", "%1 in month %2");
        return Worded(wording, "OfferTable", form).arg(who, first).toStdString();
    }
    return Worded(wording, "OfferTable", QT_TRANSLATE_NOOP("OfferTable", "%1 for months %2–%3"))
        .arg(who, first, QString::number(run.lastMonth))
        .toStdString();
}

// "horizon=360" and a "cheapest=NAME:FIRST-LAST" for each cheapest offer of
// each run; a name may hold spaces, so each field holds one.
std::vector<std::string> HorizonLine(const engine::OfferComparison& comparison,
                                     const std::vector<engine::Offer>& offers) {
    std::vector<std::string> fields{"horizon=" + std::to_string(comparison.horizonMonths)};
    for (const engine::CheapestRun& run : comparison.cheapestRuns)
        for (const std::size_t offer : run.offers)
            fields.push_back("cheapest=" + offers.at(offer).name + ":" +
                             std::to_string(run.firstMonth) + "-" + std::to_string(run.lastMonth));
    // Every line of the file has at least as many fields as an offer's line.
    fields.resize(std::max(fields.size(), kFileColumns));
    return fields;
}

}  // namespace

std::string OfferRateText(double percent, const engine::RegionalSettings& rs) {
    return PercentAround(engine::FixedText(percent, kPrecision, kRateDecimals, rs), rs);
}

std::string BreakEvenText(const engine::OfferComparison& comparison, std::size_t offer,
                          Wording wording) {
    if (offer == 0) return "—";
    const std::optional<int32_t>& month = comparison.breakEven.at(offer);
    return month ? std::to_string(*month)
                 : Translated(wording, QT_TRANSLATE_NOOP("OfferTable", "never"));
}

std::vector<std::string> OfferNames(const std::vector<engine::Offer>& offers) {
    std::vector<std::string> names;
    for (const engine::Offer& offer : offers) names.push_back(offer.name);
    return names;
}

std::string CheapestText(const engine::OfferComparison& comparison,
                         const std::vector<std::string>& names, Wording wording) {
    const std::vector<engine::CheapestRun>& runs = comparison.cheapestRuns;
    QStringList parts;
    for (std::size_t i = 0; i < runs.size(); ++i)
        parts << QString::fromStdString(RunText(runs[i], runs.size() > 1 && i + 1 == runs.size(),
                                                NamesText(runs[i].offers, names, wording),
                                                wording));
    return Worded(wording, "OfferTable", QT_TRANSLATE_NOOP("OfferTable", "Cheapest: %1"))
        .arg(parts.join(QStringLiteral(", ")))
        .toStdString();
}

std::vector<std::vector<std::string>> OfferInputRows(const engine::OfferComparison& comparison,
                                                     const std::vector<engine::Offer>& offers,
                                                     const engine::RegionalSettings& rs,
                                                     Wording wording) {
    std::vector<std::string> header{Translated(wording, kOfferColumns.front())};
    for (const char* column : kOfferInputColumns) header.push_back(Translated(wording, column));
    std::vector<std::vector<std::string>> rows{header};
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::OfferResult& result = comparison.offers[i];
        rows.push_back(
            {offers[i].name, engine::MoneyText(result.loan, rs),
             OfferRateText(offers[i].annualRatePercent, rs), std::to_string(offers[i].months),
             OfferRateText(offers[i].pointsPercent, rs), engine::MoneyText(result.closingFees, rs),
             engine::MoneyText(result.financedFees, rs)});
    }
    return rows;
}

std::vector<std::vector<std::string>> OfferRows(const engine::OfferComparison& comparison,
                                                const std::vector<engine::Offer>& offers,
                                                const engine::RegionalSettings& rs,
                                                Wording wording) {
    std::vector<std::string> header;
    for (const char* column : kOfferColumns) header.push_back(Translated(wording, column));
    std::vector<std::vector<std::string>> rows{header};
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::OfferResult& result = comparison.offers[i];
        rows.push_back(
            {offers[i].name, engine::MoneyText(result.payment, rs),
             OfferRateText(result.aprPercent, rs), OfferRateText(result.effectiveRatePercent, rs),
             engine::MoneyText(result.totalPaid, rs), engine::MoneyText(result.totalInterest, rs),
             engine::MoneyText(result.atClosing, rs),
             engine::MoneyText(comparison.CostOverHorizon(i), rs),
             BreakEvenText(comparison, i, wording)});
    }
    return rows;
}

std::vector<std::vector<std::string>> PastedOfferRows(std::vector<std::vector<std::string>> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i].front() = SpreadsheetText(rows[i].front());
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

std::string OfferText(const engine::OfferComparison& comparison,
                      const std::vector<engine::Offer>& offers, const engine::RegionalSettings& rs,
                      Wording wording) {
    return TabSeparated(OfferRows(comparison, offers, rs, wording)) +
           CheapestText(comparison, OfferNames(offers), wording) + '\n';
}

std::string OfferCsv(const engine::OfferComparison& comparison,
                     const std::vector<engine::Offer>& offers) {
    std::string csv = CsvLine(HorizonLine(comparison, offers));
    std::vector<std::string> header(kOfferColumns.begin(), kOfferColumns.end());
    header.insert(header.end(), kOfferInputColumns.begin(), kOfferInputColumns.end());
    csv += CsvLine(header);
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::OfferResult& result = comparison.offers[i];
        const std::optional<int32_t>& breakEven = comparison.breakEven[i];
        // A name is text even where it reads as a number.
        csv += CsvLine(std::vector<std::string>{
            SpreadsheetText(offers[i].name), PlainMoney(result.payment),
            PlainRate(result.aprPercent), PlainRate(result.effectiveRatePercent),
            PlainMoney(result.totalPaid), PlainMoney(result.totalInterest),
            PlainMoney(result.atClosing), PlainMoney(comparison.CostOverHorizon(i)),
            breakEven && i != 0 ? std::to_string(*breakEven) : std::string(),
            PlainMoney(result.loan), PlainRate(offers[i].annualRatePercent),
            std::to_string(offers[i].months), PlainRate(offers[i].pointsPercent),
            PlainMoney(result.closingFees), PlainMoney(result.financedFees)});
    }
    return csv;
}

}  // namespace exporting
