#pragma once

#include <QLocale>
#include <QString>

namespace widgets {

// "1,234,567": groups of three digits apart with ",", whatever the locale. Qt
// Core only and inline, for the HTTP module, which links nothing of Qt Widgets.
inline QString GroupedNumber(qint64 value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

}  // namespace widgets
