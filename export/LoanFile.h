#pragma once

// The loan file (.tarnquist): the calculator's inputs, the schedule's plan and
// the comparison of offers in one UTF-8 JSON document, so that work can be
// named, reopened, mailed and backed up. docs/file-format.md describes every
// member. A file is never trusted: every member is checked for its type and for
// a value the program can hold before anything of it is used.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/calculate.h"
#include "engine/offers.h"
#include "engine/schedule.h"
#include "export/Wording.h"

namespace exporting {

// The format this program writes. It reads every 1.x: members a newer minor
// version adds are kept and written back; a newer major version is refused.
inline constexpr int kLoanFileMajor = 1;
inline constexpr int kLoanFileMinor = 0;
inline constexpr char kLoanFileSuffix[] = "tarnquist";

// Larger files are refused unread: a full schedule plan and four offers take a
// few dozen KiB.
inline constexpr qint64 kMaxLoanFileSize = 1024 * 1024;
// The longest offer name read.
inline constexpr qsizetype kMaxOfferNameLength = 200;

// The loan of the schedule and what the borrower pays beyond it.
struct SchedulePlan {
    engine::SpreadLoan loan;
    // None: the payment the payment grid gives the loan, the rate and the term.
    std::optional<double> payment;
    engine::ExtraPlan plan;
};

struct OfferSet {
    std::vector<engine::Offer> offers;
    // None: the longest term of the offers.
    std::optional<int32_t> horizonMonths;
};

struct LoanFile {
    engine::SpreadInputs calculator;
    std::optional<SchedulePlan> schedule;
    std::optional<OfferSet> comparison;
    // The document as it was read, so that what a newer version wrote and this
    // one does not know is written back on save.
    QJsonObject read;
};

// A file that cannot be read as a loan file; what() reads "FILE: REASON" in
// English.
class LoanFileError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable,  // missing, not a regular file, or the system refused to read it
        Invalid,     // read, but no loan file this program can use
    };
    // A reason in the system's words.
    LoanFileError(Kind kind, const QString& path, const QString& systemReason);
    // A reason marked with QT_TRANSLATE_NOOP("LoanFile", ...) and the values of its %1, %2...
    LoanFileError(Kind kind, const QString& path, const char* reason,
                  const QStringList& arguments = {});

    Kind kind() const { return FKind; }
    const QString& Path() const { return FPath; }
    // "FILE: REASON", the reason as `wording` words it.
    QString Text(Wording wording) const;

private:
    static QString Message(const QString& path, const char* reason, const QStringList& arguments,
                           Wording wording);

    Kind FKind;
    QString FPath;
    const char* FReason;  // none for the system's words, which are FArguments[0]
    QStringList FArguments;
};

// The loan file in `data`; `path` names it in refusals. LoanFileError (Invalid)
// for anything that is not one.
LoanFile ParseLoanFile(QByteArrayView data, const QString& path);
// Reads the regular file at `path`, of at most kMaxLoanFileSize bytes, without
// waiting on a pipe or a device by that name. LoanFileError.
LoanFile ReadLoanFile(const QString& path);

// The document of `file`, over the members of file.read that this version does
// not know.
QByteArray LoanFileJson(const LoanFile& file);
// Saves through SaveFile; SaveError when it cannot be written.
void WriteLoanFile(const QString& path, const LoanFile& file);

}  // namespace exporting
