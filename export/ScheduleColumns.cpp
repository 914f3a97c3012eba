#include "export/ScheduleColumns.h"

#include <QtGlobal>
#include <cstdio>

namespace exporting {

std::vector<std::string> ScheduleColumnNames(bool dated) {
    // Marked for the window and the paper, which head their tables with them translated.
    std::vector<std::string> names{QT_TRANSLATE_NOOP("ScheduleTable", "Month"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Payment"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Extra"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Interest"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Principal"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Balance"),
                                   QT_TRANSLATE_NOOP("ScheduleTable", "Cumulative Interest")};
    if (dated) names.insert(names.begin() + 1, QT_TRANSLATE_NOOP("ScheduleTable", "Date"));
    return names;
}

std::string IsoDate(engine::Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace exporting
