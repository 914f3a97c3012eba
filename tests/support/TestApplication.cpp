/*
 * Keeps exceptions that leave event handlers in one static list, which outlives the application
 * object.
 */
#include "TestApplication.h"

bool TestApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Escaped().push_back(std::current_exception());
        // The event counts as not handled.
        return false;
    }
}

std::vector<std::exception_ptr>& TestApplication::Escaped() {
    static std::vector<std::exception_ptr> escaped;
    return escaped;
}
