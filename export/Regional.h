#pragma once

#include <QLocale>

#include "engine/spread.h"

#include <string>

// The number and currency settings of a locale, as the engine's number texts use
// them. The C/POSIX locale (no locale chosen) gives the United States settings.
engine::RegionalSettings RegionalFromLocale(const QLocale& locale);

// The settings of the environment's regional formats, as the C library reads
// them (LC_NUMERIC for the separators, LC_MONETARY for the currency), whatever
// the interface language (LANGUAGE). The C/POSIX locale gives the United States
// settings; what the C library cannot tell (a locale it does not have) comes
// from Qt's system locale.
engine::RegionalSettings RegionalFromSystem();

// A percentage's number with the percent sign placed as the regional settings
// place it ("6.5%", "6,5 %"); a space before or after the sign never breaks.
std::string PercentAround(const std::string& number, const engine::RegionalSettings& rs);
