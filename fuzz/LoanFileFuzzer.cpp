// libFuzzer target for the loan file's reader: whatever a file holds, it is
// read or refused with LoanFileError, and what is read saves to a document that
// reads back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/LoanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView content(data, static_cast<qsizetype>(size));
    exporting::LoanFile file;
    try {
        file = exporting::ParseLoanFile(content, QStringLiteral("fuzz.tarnquist"));
    } catch (const exporting::LoanFileError&) {
        return 0;
    }
    const QByteArray saved = exporting::LoanFileJson(file);
    const exporting::LoanFile reread =
        exporting::ParseLoanFile(saved, QStringLiteral("saved.tarnquist"));
    if (exporting::LoanFileJson(reread) != saved) std::abort();
    return 0;
}
