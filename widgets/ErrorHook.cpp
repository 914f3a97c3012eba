#include "widgets/ErrorHook.h"

#include <QPointer>
#include <cstdio>

namespace widgets {

namespace {

struct Hook {
    QPointer<QObject> owner;
    ErrorHandler handler;
};

Hook& TheHook() {
    static Hook hook;
    return hook;
}

void ReportToStandardError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tarnquist: unhandled error: %s\n", e.what());
    } catch (...) {
        std::fputs("Tarnquist: unhandled error\n", stderr);
    }
}

}  // namespace

void SetErrorHandler(QObject* owner, ErrorHandler handler) {
    TheHook() = {owner, std::move(handler)};
}

void ReportError(std::exception_ptr error) noexcept {
    const Hook& hook = TheHook();
    if (hook.owner == nullptr || !hook.handler) {
        ReportToStandardError(error);
        return;
    }
    // The handler reports through message boxes; should it fail itself, there is
    // nobody left to tell but standard error. It runs on a copy, as a window it
    // makes may install a handler of its own.
    try {
        const ErrorHandler handler = hook.handler;
        handler(error);
    } catch (...) {
        ReportToStandardError(std::current_exception());
    }
}

}  // namespace widgets
