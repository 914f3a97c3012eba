#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// Ends the program at the first paint of a window whose class is given: prints
// "painted" and quits the message loop, so a script can time start-up to the
// first picture on the screen. With FIRST_PAINT_EXIT set in the environment the
// process ends right there, so that a profiler counts the way to the first paint
// only.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const char* windowClass) : windowClass_(windowClass) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->inherits(windowClass_)) {
            std::puts("painted");
            std::fflush(stdout);
            if (qEnvironmentVariableIsSet("FIRST_PAINT_EXIT")) std::_Exit(0);
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    const char* windowClass_;
};
