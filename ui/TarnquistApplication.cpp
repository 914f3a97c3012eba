#include "ui/TarnquistApplication.h"

#include <iostream>

#include "resources/Icons.h"
#include "ui/HintPauseStyle.h"

namespace {

void ReportUnhandled(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        std::cerr << "Tarnquist: unhandled error: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Tarnquist: unhandled error\n";
    }
}

}  // namespace

TarnquistApplication::TarnquistApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Every window, message boxes included, carries the program's icon, and the
    // desktop groups them under the installed entry "tarnquist.desktop".
    setWindowIcon(ProgramIcon(QStringLiteral("tarnquist")));
    setDesktopFileName(QStringLiteral("tarnquist"));
}

TarnquistApplication* TarnquistApplication::Instance() {
    return qobject_cast<TarnquistApplication*>(QCoreApplication::instance());
}

bool TarnquistApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TarnquistApplication::SetExceptionHandler(QObject* owner, ExceptionHandler handler) {
    handlerOwner_ = owner;
    handler_ = std::move(handler);
}

void TarnquistApplication::HandleException(std::exception_ptr exception) {
    if (handlerOwner_ == nullptr || !handler_) {
        ReportUnhandled(exception);
        return;
    }
    // The handler reports through message boxes; should it fail itself, there is
    // nobody left to tell but standard error.
    try {
        handler_(exception);
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

void TarnquistApplication::SetHintPause(int ms) {
    if (hintStyle_ != nullptr && hintStyle_->pause() == ms) return;
    auto* style = new HintPauseStyle(ms);
    setStyle(style);
    hintStyle_ = style;
}
