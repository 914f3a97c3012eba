#include "ModalWatcher.h"

ModalWatcher::ModalWatcher(QStringList watched, Answer answer)
    : watched_(std::move(watched)), answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void ModalWatcher::Poll() {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (window == nullptr || !watched_.contains(window->metaObject()->className())) return;
    // A window used again (the print preview) is a new showing.
    if (windows.isEmpty() || windows.last() != window || closedLast_) {
        seen << window->metaObject()->className();
        windows << window;
        polls_ = 0;
        closedLast_ = false;
    }
    QPointer<QDialog> guard(window);
    const bool mayClose = !answer_ || answer_(*window);
    if (!mayClose && ++polls_ < kMaxPolls) return;
    if (!mayClose) ++timedOut;
    closedLast_ = true;
    if (!guard.isNull() && guard->isVisible()) guard->done(QDialog::Rejected);
}

QMessageBox::StandardButton TakeAnswer(std::deque<QMessageBox::StandardButton>& answers,
                                       QMessageBox::StandardButtons offered) {
    if (!offered.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
    if (answers.empty()) return QMessageBox::No;
    const QMessageBox::StandardButton answer = answers.front();
    answers.pop_front();
    return answer;
}
