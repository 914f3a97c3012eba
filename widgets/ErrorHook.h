#pragma once

#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace widgets {

using ErrorHandler = std::function<void(std::exception_ptr)>;

// The one application-wide handler of failures that reach a command or an
// event handler. It lives as long as its owner; without one, failures go to
// standard error.
void SetErrorHandler(QObject* owner, ErrorHandler handler);
// Hands a failure to the handler. Never throws: a failure of the handler
// itself goes to standard error.
void ReportError(std::exception_ptr error) noexcept;

// A slot that runs a command for a signal. Qt does not let an exception unwind
// through its signal machinery, so whatever the command throws is reported here.
template <class Object, class... Args>
auto Guarded(Object* object, void (Object::*command)(Args...)) {
    return [object, command](Args... args) {
        try {
            (object->*command)(args...);
        } catch (...) {
            ReportError(std::current_exception());
        }
    };
}

template <std::invocable Command>
auto Guarded(Command command) {
    return [command = std::move(command)]() mutable {
        try {
            command();
        } catch (...) {
            ReportError(std::current_exception());
        }
    };
}

}  // namespace widgets
