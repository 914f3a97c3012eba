#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <vector>

// The application's error handler while it lives, in the program's stead: it
// keeps what the commands reported, so that tests can see which failure
// reached the handler.
class ErrorRecorder : public QObject {
public:
    ErrorRecorder();

    const std::vector<std::exception_ptr>& Errors() const { return errors_; }
    // The message of the last failure reported, forgetting all of them.
    QString TakeLastMessage();

private:
    std::vector<std::exception_ptr> errors_;
};
