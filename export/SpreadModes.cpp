#include "export/SpreadModes.h"

#include <string_view>

namespace exporting {
namespace {

using engine::Edit;
using engine::Group;

constexpr int kMoney = 2;
constexpr int kRate = 3;
constexpr int kTerm = 2;

constexpr std::array<ModeInfo, kModeCount> kModes = {{
    {"payment",
     " Loan / Rate",
     Edit::Payment,
     {Edit::Loan, Edit::Interest, Edit::Term},
     Group::Loan,
     Group::Interest,
     kMoney,
     kRate,
     kMoney},
    {"loan",
     " Pmt / Rate",
     Edit::Loan,
     {Edit::Payment, Edit::Interest, Edit::Term},
     Group::Payments,
     Group::Interest,
     kMoney,
     kRate,
     kMoney},
    {"rate",
     " Loan / Pmt",
     Edit::Interest,
     {Edit::Loan, Edit::Payment, Edit::Term},
     Group::Loan,
     Group::Payments,
     kMoney,
     kMoney,
     kRate},
    {"term",
     " Loan / Pmt",
     Edit::Term,
     {Edit::Loan, Edit::Payment, Edit::Interest},
     Group::Loan,
     Group::Payments,
     kMoney,
     kMoney,
     kTerm},
}};

}  // namespace

const ModeInfo& Mode(int mode) {
    return kModes.at(mode);
}

int ModeByName(const char* name) {
    for (int mode = 0; mode < kModeCount; ++mode)
        if (std::string_view(kModes[mode].name) == name) return mode;
    return -1;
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
