#pragma once

#include "engine/numtext.h"

namespace exporting {

// How numbers are written in the files the program writes and read from its
// command line: "." before the decimals, "," between thousands, whatever the
// desktop's language, so that spreadsheets and scripts read them alike.
inline const engine::RegionalSettings& PlainNumbers() {
    static const engine::RegionalSettings plain = engine::RegionalSettings::UnitedStates();
    return plain;
}

}  // namespace exporting
