#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

// Stands in for the user at the program's modal windows while it lives: every
// modal window of a watched class is recorded when it shows, handed to the
// answer from inside its own event loop, and closed once the answer returns
// true, unless the answer closed it itself. Other modal windows (progress and
// wait windows) are left to do their work.
class ModalWatcher {
public:
    // Returns true when the window may close now; false asks again a moment later.
    using Answer = std::function<bool(QDialog& window)>;

    explicit ModalWatcher(QStringList watched, Answer answer = {});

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

    void Poll();

    QStringList watched_;
    Answer answer_;
    QTimer timer_;
    int polls_ = 0;
    bool closedLast_ = false;
};

// Hands the next modal window of type Dialog to `answer` from inside its own
// event loop, once it shows; the answer closes it. Gives up after a while, so
// that a window that never shows fails the test's own expectations.
template <class Dialog>
void AnswerNextModal(std::function<void(Dialog&)> answer, int delay = 0, int attempts = 2000) {
    QTimer::singleShot(delay, [answer = std::move(answer), attempts] {
        auto* window = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (window != nullptr) {
            answer(*window);
        } else if (attempts > 1) {
            AnswerNextModal<Dialog>(answer, 5, attempts - 1);
        }
    });
}

// The button a scripted user presses in a message box: the next of `answers`
// for a Yes/No question (No once they run out), Ok for anything else.
QMessageBox::StandardButton TakeAnswer(std::deque<QMessageBox::StandardButton>& answers,
                                       QMessageBox::StandardButtons offered);
