#pragma once

#include <QLocale>

#include "engine/spread.h"

// The number and currency settings of a locale, as the engine's number texts use
// them. The C/POSIX locale (no locale chosen) gives the United States settings.
engine::RegionalSettings RegionalFromLocale(const QLocale& locale);
