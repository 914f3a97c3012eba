#include "LinkOpener.h"

#include <QApplication>
#include <QDesktopServices>

TLinkOpener::TLinkOpener() : FOpen(&QDesktopServices::openUrl), FBeep(&QApplication::beep) {}

void TLinkOpener::OpenPage(const QUrl& page) const {
    if (!FOpen(page)) FBeep();
}

void TLinkOpener::StartEmail(const QString& address) const {
    FOpen(MailtoUrl(address));
}

QUrl TLinkOpener::MailtoUrl(const QString& address) {
    return QUrl(QStringLiteral("mailto:") + address);
}
