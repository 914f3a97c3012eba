#include "export/SpreadModes.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>
#include <string_view>

namespace exporting {
namespace {

using engine::Edit;
using engine::Group;

constexpr int kMoney = 2;
constexpr int kRate = 3;
constexpr int kTerm = 2;

// In the order of engine::Mode.
constexpr std::array<ModeFormat, engine::kModes.size()> kFormats = {{
    {"payment", kMoney, kRate, kMoney},
    {"loan", kMoney, kRate, kMoney},
    {"rate", kMoney, kMoney, kRate},
    {"term", kMoney, kMoney, kTerm},
}};

// In the order of engine::Mode. Only the payment calculation writes its corner;
// the other modes keep the one the grid's reset put there.
constexpr std::array<const char*, engine::kModes.size()> kCorners = {
    QT_TRANSLATE_NOOP("SpreadModes", " Loan / Rate"),
    QT_TRANSLATE_NOOP("SpreadModes", " Pmt / Rate"),
    QT_TRANSLATE_NOOP("SpreadModes", " Loan / Pmt"),
    QT_TRANSLATE_NOOP("SpreadModes", " Loan / Pmt"),
};

}  // namespace

const ModeFormat& FormatOf(engine::Mode mode) {
    return kFormats[static_cast<std::size_t>(mode)];
}

QString CornerText(engine::Mode mode) {
    return QCoreApplication::translate("SpreadModes", kCorners[static_cast<std::size_t>(mode)]);
}

std::optional<engine::Mode> ModeByName(const char* name) {
    for (const engine::Mode mode : engine::kModes)
        if (std::string_view(FormatOf(mode).name) == name) return mode;
    return std::nullopt;
}

const char* FieldLabel(Edit edit) {
    switch (edit) {
        case Edit::Loan:
            return "Loan";
        case Edit::Interest:
            return "Rate";
        case Edit::Term:
            return "Months";
        case Edit::Payment:
            return "Payment";
        case Edit::TotalPaid:
            return "Total Amount Paid";
        case Edit::InterestPaid:
            return "Interest Paid";
    }
    return "";
}

const char* InputName(Edit edit) {
    switch (edit) {
        case Edit::Loan:
            return "loan";
        case Edit::Interest:
            return "rate";
        case Edit::Term:
            return "months";
        case Edit::Payment:
            return "payment";
        default:
            return "";
    }
}

const char* StepOptionName(Group group) {
    switch (group) {
        case Group::Loan:
            return "loan-step";
        case Group::Interest:
            return "rate-step";
        case Group::Payments:
            return "payment-step";
        case Group::Calculate:
            break;
    }
    return "";
}

}  // namespace exporting
