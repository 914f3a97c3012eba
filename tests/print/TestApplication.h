#pragma once

#include <QApplication>
#include <QString>

// Stands in for the program's application object: an exception escaping an
// event handler is caught in notify(), as the program's error handler does,
// and remembered for the test to look at.
class TestApplication : public QApplication {
public:
    TestApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    static QString TakeLastError();

private:
    static QString FLastError;
};
