#include "export/ScheduleColumns.h"

#include <cstdio>

namespace exporting {

std::vector<std::string> ScheduleColumnNames(bool dated) {
    std::vector<std::string> names{
        "Month", "Payment", "Extra", "Interest", "Principal", "Balance", "Cumulative Interest"};
    if (dated) names.insert(names.begin() + 1, "Date");
    return names;
}

std::string IsoDate(engine::Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace exporting
