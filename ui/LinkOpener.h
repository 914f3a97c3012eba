#pragma once

#include <functional>

#include <QString>
#include <QUrl>

// Hands web pages and e-mail addresses to the desktop (browser, mail program).
// Both steps are replaceable so that a test can watch a failure without a desktop.
class TLinkOpener {
public:
    using Opener = std::function<bool(const QUrl&)>;
    using Beeper = std::function<void()>;

    TLinkOpener();

    // A page that cannot be opened only beeps: the user clicked something that
    // visibly did nothing, and a message box would add nothing they can act on.
    void OpenPage(const QUrl& page) const;

    // Starts a new message to the address; whether a mail program answered is not
    // checked, as many desktops report nothing useful here.
    void StartEmail(const QString& address) const;

    void setOpener(Opener opener) { FOpen = std::move(opener); }
    void setBeeper(Beeper beeper) { FBeep = std::move(beeper); }

    static QUrl MailtoUrl(const QString& address);

private:
    Opener FOpen;
    Beeper FBeep;
};
