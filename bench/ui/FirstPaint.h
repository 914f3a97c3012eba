#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Times start-up to the first picture of a window whose class is given. Prints
// "painted" as the window gets its first paint event, and "shown" when that first
// picture is finished and handed to the screen, at the message loop's next turn,
// each followed by the time in nanoseconds on the monotonic clock, so that whoever
// started the process can subtract its own start time without counting how late it
// read the line; then quits the message loop. The paint event is an early mark: the
// rest of the window is painted after it, and a window whose children leave much of
// it uncovered has its background filled before it. With FIRST_PAINT_EXIT set in
// the environment the process ends at the paint event ("frame": when the picture is
// shown), so that a profiler counts the way there only.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const char* windowClass) : windowClass_(windowClass) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->inherits(windowClass_)) {
            QCoreApplication::instance()->removeEventFilter(this);
            Report("painted", ExitAt() == ExitPoint::PaintEvent);
            QTimer::singleShot(0, [] {
                Report("shown", ExitAt() == ExitPoint::Frame);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    enum class ExitPoint { None, PaintEvent, Frame };

    static ExitPoint ExitAt() {
        if (!qEnvironmentVariableIsSet("FIRST_PAINT_EXIT")) return ExitPoint::None;
        return qEnvironmentVariable("FIRST_PAINT_EXIT") == QLatin1String("frame")
                   ? ExitPoint::Frame
                   : ExitPoint::PaintEvent;
    }

    static void Report(const char* mark, bool exit) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%s %lld\n", mark, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        if (exit) std::_Exit(0);
    }

    const char* windowClass_;
};
