#pragma once

// The comparison of loan offers as a table: one line per offer under the
// column names, as the command line prints it and the window copies it, and
// as a CSV file with plain numbers, whose first line names the horizon
// ("horizon=360"). Break-even is "never" in the texts and empty in the file
// when no month comes. The file's texts are always the English originals.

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

// "8.125%" with 3 decimals, as the comparison shows its rates.
std::string OfferRateText(double percent, const engine::RegionalSettings& rs);
// The break-even month as a text: the month's number or "never".
std::string BreakEvenText(const std::optional<int32_t>& month, Wording wording);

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

std::string OfferCsv(const engine::OfferComparison& comparison,
                     const std::vector<engine::Offer>& offers);

}  // namespace exporting
