#include "ui/InformationBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace {

InformationHook& Hook() {
    static InformationHook hook;
    return hook;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeInformationBox(const QString& text) {
    // No parent: a parentless dialog is centred on the screen, not on a window.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information,
                                             QStringLiteral("Information"), text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowInformation(const QString& text) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    const QPointer<QWidget> previous = QApplication::activeWindow();
    MakeInformationBox(text)->exec();
    // Give the window that was active back its activation before the caller goes
    // on, so that whatever the caller focuses next is not undone by a late
    // activation of that window.
    if (previous != nullptr && previous->isVisible()) QApplication::setActiveWindow(previous);
}

InformationHook SetInformationHook(InformationHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
