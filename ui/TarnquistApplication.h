#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>

class HintPauseStyle;

// The application object. Every event goes through notify(), so an exception that
// escapes any event handler is caught there and handed to the one application-wide
// handler instead of unwinding through Qt.
class TarnquistApplication : public QApplication {
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    TarnquistApplication(int& argc, char** argv);

    // The running application, or nullptr when it is a plain QApplication.
    static TarnquistApplication* Instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // The handler lives as long as its owner; without one, failures go to standard error.
    void SetExceptionHandler(QObject* owner, ExceptionHandler handler);
    void HandleException(std::exception_ptr exception);

    // The pause before a control's tooltip shows.
    void SetHintPause(int ms);

private:
    QPointer<QObject> handlerOwner_;
    ExceptionHandler handler_;
    QPointer<HintPauseStyle> hintStyle_;
};
