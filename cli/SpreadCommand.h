#pragma once

#include "cli/CliCommand.h"

// --spread: the grid of the window for the given mode and inputs, printed as the
// window shows it (tab-separated, in the locale of the environment) with the
// calculated field and the two totals after it, or as the exported CSV file.
CliCommand SpreadCommand(const HelpTranslator& say);
