#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// Stands in for the user at the program's modal windows while it lives: every
// modal window of a watched class is recorded when it shows, handed to the
// answer from inside its own event loop, and closed once the answer returns
// true. Other modal windows (progress and wait windows) are left to do their work.
class ModalWatcher {
public:
    // Returns true when the window may close now; false asks again a moment later.
    using Answer = std::function<bool(QDialog& window)>;

    explicit ModalWatcher(QStringList watched) : watched_(std::move(watched)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // Without an answer, a window closes as soon as it is seen.
    void SetAnswer(Answer answer) { answer_ = std::move(answer); }

    // Class names of the windows seen, in the order they showed.
    QStringList seen;
    // The windows themselves; an entry turns null once its window is destroyed.
    QList<QPointer<QDialog>> windows;
    // Windows closed because `answer` never let them go.
    int timedOut = 0;

private:
    // Long enough for anything a test waits for inside a modal window.
    static constexpr int kMaxPolls = 2000;

    void Poll() {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || !watched_.contains(window->metaObject()->className())) return;
        // A window used again (the print preview) is a new showing.
        if (windows.isEmpty() || windows.last() != window || closedLast_) {
            seen << window->metaObject()->className();
            windows << window;
            polls_ = 0;
            closedLast_ = false;
        }
        const bool mayClose = !answer_ || answer_(*window);
        if (!mayClose && ++polls_ < kMaxPolls) return;
        if (!mayClose) ++timedOut;
        closedLast_ = true;
        window->done(QDialog::Rejected);
    }

    QStringList watched_;
    Answer answer_;
    QTimer timer_;
    int polls_ = 0;
    bool closedLast_ = false;
};
