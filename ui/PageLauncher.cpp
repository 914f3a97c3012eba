#include "ui/PageLauncher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>

namespace {

constexpr const char* kWebSchemes[] = {"http", "https"};

}  // namespace

TPageLauncher::TPageLauncher(QObject* parent) : QObject(parent), FBeep(&QApplication::beep) {
    for (const char* scheme : kWebSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
}

TPageLauncher::~TPageLauncher() {
    for (const char* scheme : kWebSchemes) QDesktopServices::unsetUrlHandler(scheme);
}

void TPageLauncher::open(const QUrl& page) {
    auto* process = new QProcess(this);
    // xdg-open may wait for the browser; its messages go where the program's go.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        FBeep();
        process->deleteLater();
    });
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0) FBeep();
                process->deleteLater();
            });
    process->start(QStringLiteral("xdg-open"), {page.toString(QUrl::FullyEncoded)});
}
