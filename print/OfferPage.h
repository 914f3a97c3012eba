#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/offers.h"
#include "print/Qrchart.h"

// The title the comparison's page carries.
QString OfferTitle();

// What the comparison's page says, worded as the window copies it.
struct OfferPageTexts {
    QString horizon;
    // Each: the column names, then a line per offer.
    std::vector<std::vector<std::string>> inputs;
    std::vector<std::vector<std::string>> results;
    QString cheapest;  // which offer is cheapest when
};

// The comparison on one page: the title, the horizon, the offers' inputs,
// the table of their results, which is cheapest when, the chart of the costs
// and the payment chart's page footer.
ChartPage OfferPage(const engine::OfferComparison& comparison, const OfferPageTexts& texts,
                    const engine::RegionalSettings& rs, TQRPaymentChart& chart);
