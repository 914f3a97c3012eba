#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

// Opens the program's web pages with the desktop's xdg-open and waits for its
// answer without blocking: a page it cannot start or that it reports as not
// opened (its exit status when no browser is set up) beeps. While it lives, every
// web address handed to QDesktopServices comes here.
class TPageLauncher : public QObject {
    Q_OBJECT

public:
    using Beeper = std::function<void()>;

    explicit TPageLauncher(QObject* parent = nullptr);
    ~TPageLauncher() override;

    void setBeeper(Beeper beeper) { FBeep = std::move(beeper); }

public slots:
    void open(const QUrl& page);

private:
    Beeper FBeep;
};
