#pragma once

// The comparison of loan offers as a table: one line per offer under the
// column names, then the line that says which offer is cheapest when, as the
// command line prints it and the window copies it; and as a CSV file with
// plain numbers, whose first line names the horizon and the cheapest offers
// ("horizon=360,cheapest=B:1-47,cheapest=C:48-360") and whose lines add each
// offer's inputs after the results. Break-even is "never" in the texts and
// empty in the file when no month comes, and "—" (empty in the file) for the
// first offer, which it is measured against. The file's texts are always the
// English originals.

#include <QtGlobal>
#include <array>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/offers.h"
#include "export/Wording.h"

namespace exporting {

inline constexpr std::array<const char*, 9> kOfferColumns = {
    QT_TRANSLATE_NOOP("OfferTable", "Offer"),
    QT_TRANSLATE_NOOP("OfferTable", "Payment"),
    QT_TRANSLATE_NOOP("OfferTable", "APR"),
    QT_TRANSLATE_NOOP("OfferTable", "Effective Rate"),
    QT_TRANSLATE_NOOP("OfferTable", "Total Paid"),
    QT_TRANSLATE_NOOP("OfferTable", "Total Interest"),
    QT_TRANSLATE_NOOP("OfferTable", "At Closing"),
    QT_TRANSLATE_NOOP("OfferTable", "Cost Over Horizon"),
    QT_TRANSLATE_NOOP("OfferTable", "Break-even")};

// What each offer was typed as, after the results in the file.
inline constexpr std::array<const char*, 6> kOfferInputColumns = {
    QT_TRANSLATE_NOOP("OfferTable", "Loan"),
    QT_TRANSLATE_NOOP("OfferTable", "Rate"),
    QT_TRANSLATE_NOOP("OfferTable", "Months"),
    QT_TRANSLATE_NOOP("OfferTable", "Points"),
    QT_TRANSLATE_NOOP("OfferTable", "Closing Fees"),
    QT_TRANSLATE_NOOP("OfferTable", "Financed Fees")};

// "8.125%" with 3 decimals, as the comparison shows its rates: the number as
// the regional settings write it, the percent sign as the wording's language
// places it ("8,125 %" in German).
std::string OfferRateText(double percent, const engine::RegionalSettings& rs, Wording wording);
// Offer `offer`'s break-even month as a text: the month's number, "never", or
// "—" for the first offer.
std::string BreakEvenText(const engine::OfferComparison& comparison, std::size_t offer,
                          Wording wording);
// "Cheapest: B for months 1–47, C from month 48", offers of equal cost named together.
std::string CheapestText(const engine::OfferComparison& comparison,
                         const std::vector<std::string>& names, Wording wording);
// The offers' names, in their order.
std::vector<std::string> OfferNames(const std::vector<engine::Offer>& offers);

// "Offer" and the input columns, then a line per offer of its inputs in `rs`.
std::vector<std::vector<std::string>> OfferInputRows(const engine::OfferComparison& comparison,
                                                     const std::vector<engine::Offer>& offers,
                                                     const engine::RegionalSettings& rs,
                                                     Wording wording);

// The column names, then a line per offer of the texts in `rs`.
std::vector<std::vector<std::string>> OfferRows(const engine::OfferComparison& comparison,
                                                const std::vector<engine::Offer>& offers,
                                                const engine::RegionalSettings& rs,
                                                Wording wording);
// The rows as they are copied for a spreadsheet to paste: each offer's name
// through SpreadsheetText, the numbers as they are.
std::vector<std::vector<std::string>> PastedOfferRows(std::vector<std::vector<std::string>> rows);
// The rows tab-separated, a line each.
std::string TabSeparated(const std::vector<std::vector<std::string>>& rows);
// OfferRows tab-separated, then CheapestText on a line of its own.
std::string OfferText(const engine::OfferComparison& comparison,
                      const std::vector<engine::Offer>& offers, const engine::RegionalSettings& rs,
                      Wording wording);

std::string OfferCsv(const engine::OfferComparison& comparison,
                     const std::vector<engine::Offer>& offers);

}  // namespace exporting
