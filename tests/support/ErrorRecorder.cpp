#include "ErrorRecorder.h"

#include <stdexcept>
#include <utility>

#include "widgets/ErrorHook.h"

ErrorRecorder::ErrorRecorder() {
    widgets::SetErrorHandler(this, [this](std::exception_ptr error) { errors_.push_back(error); });
}

QString ErrorRecorder::TakeLastMessage() {
    const std::vector<std::exception_ptr> errors = std::exchange(errors_, {});
    if (errors.empty()) return {};
    try {
        std::rethrow_exception(errors.back());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}
