#pragma once

#include "cli/CliCommand.h"

// --compare: loan offers side by side, as the Compare Offers window shows them.
CliCommand CompareCommand(const HelpTranslator& say);
