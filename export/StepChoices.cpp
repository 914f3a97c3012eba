#include "export/StepChoices.h"

#include <cmath>
#include <numeric>

#include "export/PlainNumbers.h"

namespace exporting {
namespace {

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

// The rate steps are eighths of a percentage point, named as the lowest
// fraction ("3/8", "1/2") or as a whole number ("1").
std::string EighthsName(double step) {
    constexpr long kEighths = 8;
    const long eighths = std::lround(step * kEighths);
    const long common = std::gcd(eighths, kEighths);
    const std::string numerator = std::to_string(eighths / common);
    if (common == kEighths) return numerator;
    return numerator + "/" + std::to_string(kEighths / common);
}

}  // namespace

int StepIndex(engine::Group group, std::string_view text) {
    double step = 0;
    if (!ReadStep(text, step)) return -1;
    for (int index = 0; index < engine::IncrementCount(group); ++index)
        if (engine::IncrementStep(group, index) == step) return index;
    return -1;
}

std::string StepName(engine::Group group, int index) {
    if (index < 0 || index >= engine::IncrementCount(group)) return {};
    const double step = engine::IncrementStep(group, index);
    if (group == engine::Group::Interest) return EighthsName(step);
    // Amounts are whole and written without a thousands separator ("1000").
    return std::to_string(std::lround(step));
}

std::string StepNames(engine::Group group) {
    std::string names;
    for (int index = 0; index < engine::IncrementCount(group); ++index) {
        if (index > 0) names += ", ";
        names += StepName(group, index);
    }
    return names;
}

}  // namespace exporting
