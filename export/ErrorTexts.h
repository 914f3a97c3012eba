#pragma once

// The messages of the engine's refusals: the engine says which input and why
// as values, and the windows and the command line word them here alike.

#include <QString>

#include "engine/offers.h"
#include "engine/schedule.h"
#include "export/Wording.h"

namespace exporting {

// Why a loan has no repayment schedule, as a sentence.
QString NotRepaidText(engine::NotRepaidReason reason, Wording wording);

// Why an extra payment plan cannot apply, as a sentence (without the input's name).
QString PlanErrorText(const engine::PlanError& error, Wording wording);

// Why an offer or a comparison cannot be worked out, as a sentence (without
// the offer's name).
QString OfferErrorText(const engine::OfferError& error, Wording wording);

}  // namespace exporting
