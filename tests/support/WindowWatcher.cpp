/*
 * Records window captions through a filter on the application object, which must outlive the
 * watcher.
 */
#include "WindowWatcher.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

WindowWatcher::WindowWatcher() {
    qApp->installEventFilter(this);
}

WindowWatcher::~WindowWatcher() {
    qApp->removeEventFilter(this);
}

bool WindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get Show events too; the caption is the one set at that moment.
        if (widget != nullptr && widget->isWindow()) shown_.append(widget->windowTitle());
    }
    // False lets the event go on to its receiver.
    return false;
}

bool WaitFor(const std::function<bool()>& done) {
    // Gives up after 20 seconds.
    return QTest::qWaitFor(done, 20000);
}
