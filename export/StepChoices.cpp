#include "export/StepChoices.h"

#include <algorithm>

#include "export/PlainNumbers.h"

namespace exporting {
namespace {

engine::Increment ItemOf(engine::Group group, int index) {
    switch (group) {
        case engine::Group::Loan:
            return engine::LoanIncrement(index);
        case engine::Group::Interest:
            return engine::RateIncrement(index);
        case engine::Group::Payments:
            return engine::PaymentIncrement(index);
        case engine::Group::Calculate:
            break;
    }
    return {0, nullptr};
}

// A plain decimal number or a fraction "a/b"; false when the text is neither.
bool ReadStep(std::string_view text, double& step) {
    const auto read = [](std::string_view part, double& value) {
        try {
            value = engine::ParseNumber(std::string(part), PlainNumbers());
            return true;
        } catch (const engine::ConversionError&) {
            return false;
        }
    };
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return read(text, step);
    double numerator = 0;
    double denominator = 0;
    if (!read(text.substr(0, slash), numerator) || !read(text.substr(slash + 1), denominator) ||
        denominator == 0)
        return false;
    step = numerator / denominator;
    return true;
}

}  // namespace

int StepIndex(engine::Group group, std::string_view text) {
    double step = 0;
    if (!ReadStep(text, step)) return -1;
    for (int index = 0; ItemOf(group, index).stepText != nullptr; ++index)
        if (ItemOf(group, index).step == step) return index;
    return -1;
}

// The chart's step text without its currency sign or percent sign.
std::string StepName(engine::Group group, int index) {
    const char* stepText = ItemOf(group, index).stepText;
    if (stepText == nullptr) return {};
    std::string name = stepText;
    std::erase_if(name, [](char c) { return c == '$' || c == '%'; });
    return name;
}

std::string StepNames(engine::Group group) {
    std::string names;
    for (int index = 0; ItemOf(group, index).stepText != nullptr; ++index) {
        if (index > 0) names += ", ";
        names += StepName(group, index);
    }
    return names;
}

}  // namespace exporting
