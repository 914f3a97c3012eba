#pragma once

#include <QRectF>
#include <array>
#include <string>
#include <vector>

#include "engine/offers.h"

class QPainter;

// The cost of each offer month by month up to the horizon, one line per
// offer, so that the lines cross where one offer becomes the cheaper. One
// drawing routine for the window, the preview and the printer.
void DrawOfferChart(QPainter& painter, const QRectF& area,
                    const engine::OfferComparison& comparison,
                    const std::vector<std::string>& names, const engine::RegionalSettings& rs);

// The lines' colours, offer by offer.
inline constexpr std::array<unsigned, 4> kOfferLineColors = {0x1f5fbf, 0xc0392b, 0x27864a,
                                                             0x8e44ad};
