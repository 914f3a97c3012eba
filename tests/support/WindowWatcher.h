#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// Keeps the caption of every window shown while it lives.
class WindowWatcher : public QObject {
public:
    WindowWatcher();
    ~WindowWatcher() override;

    const QStringList& Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList shown_;
};

// Runs the event loop until `done` holds; false when it never did.
bool WaitFor(const std::function<bool()>& done);
