#pragma once

#include <QStringList>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli/CommandLine.h"

// The command line run in the test's process, the program's name put first.
struct CliOutcome {
    int status;
    std::string out;
    std::string err;
};

inline CliOutcome RunLine(QStringList arguments) {
    arguments.prepend(QStringLiteral("tarnquist"));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunArguments(arguments, out, err);
    return {status, out.str(), err.str()};
}

// The first control character of `text` other than the line break, as "\xHH"
// (C1 controls, U+0080 to U+009F, by their UTF-8 form); empty when there is none.
// A refusal on standard error must not steer the terminal it is shown in.
inline std::string ControlByteIn(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xc2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9f;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f || c1) {
            char shown[8];
            std::snprintf(shown, sizeof shown, "\\x%02x", c1 ? text[i + 1] & 0xff : byte);
            return shown;
        }
    }
    return {};
}
