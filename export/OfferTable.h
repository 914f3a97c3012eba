#pragma once

// The comparison of loan offers as a table: one line per offer under the
// column names, as the command line prints it and the window copies it, and
// as a CSV file with plain numbers, whose first line names the horizon
// ("horizon=360"). Break-even is "never" in the texts and empty in the file
// when no month comes.

#include <array>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/offers.h"

namespace exporting {

inline constexpr std::array<const char*, 9> kOfferColumns = {
    "Offer",          "Payment",           "APR",
    "Effective Rate", "Total Paid",        "Total Interest",
    "At Closing",     "Cost Over Horizon", "Break-even"};

// "8.125%" with 3 decimals, as the comparison shows its rates.
std::string OfferRateText(double percent, const engine::RegionalSettings& rs);
// The break-even month as a text: the month's number or "never".
std::string BreakEvenText(const std::optional<int32_t>& month);

// The column names, then a line per offer of the texts in `rs`.
std::vector<std::vector<std::string>> OfferRows(const engine::OfferComparison& comparison,
                                                const std::vector<engine::Offer>& offers,
                                                const engine::RegionalSettings& rs);
// The rows tab-separated, a line each.
std::string TabSeparated(const std::vector<std::vector<std::string>>& rows);

std::string OfferCsv(const engine::OfferComparison& comparison,
                     const std::vector<engine::Offer>& offers);

}  // namespace exporting
