#include "TestApplication.h"

#include <stdexcept>
#include <utility>

bool TestApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Escaped().push_back(std::current_exception());
        return false;
    }
}

std::vector<std::exception_ptr>& TestApplication::Escaped() {
    static std::vector<std::exception_ptr> escaped;
    return escaped;
}

QString TestApplication::TakeLastError() {
    std::vector<std::exception_ptr> escaped = std::exchange(Escaped(), {});
    if (escaped.empty()) return {};
    try {
        std::rethrow_exception(escaped.back());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}
