#pragma once

#include "cli/CliCommand.h"

// --schedule: the repayment schedule of a loan, printed as the schedule window's
// table shows it (tab-separated, in the locale of the environment) with its
// totals after it, or as the CSV file the window exports. Throws
// engine::NotRepaidError for a loan that is never repaid.
CliCommand ScheduleCommand(const HelpTranslator& say);
