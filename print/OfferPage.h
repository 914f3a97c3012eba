#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/offers.h"
#include "print/Qrchart.h"

// The title the comparison's page carries.
QString OfferTitle();

// The comparison on one page: the title, the horizon, the table of the
// offers (`rows`: the column names, then a line per offer, as the window
// copies them), the chart of the costs and the payment chart's page footer.
ChartPage OfferPage(const engine::OfferComparison& comparison,
                    const std::vector<std::vector<std::string>>& rows, const QString& horizon,
                    const engine::RegionalSettings& rs, TQRPaymentChart& chart);
