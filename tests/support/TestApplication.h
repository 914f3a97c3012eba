#pragma once

#include <QApplication>
#include <exception>
#include <vector>

// Catches what escapes an event handler, as the program's own application
// object does, so that tests can see which exception reached it.
class TestApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    static std::vector<std::exception_ptr>& Escaped();
};
