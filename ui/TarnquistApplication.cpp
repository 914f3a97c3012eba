#include "ui/TarnquistApplication.h"

#include "resources/Icons.h"
#include "ui/HintPauseStyle.h"
#include "widgets/ErrorHook.h"

TarnquistApplication::TarnquistApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Every window, message boxes included, carries the program's icon, and the
    // desktop groups them under the installed entry "tarnquist.desktop".
    setWindowIcon(ProgramIcon(QStringLiteral("tarnquist")));
    setDesktopFileName(QStringLiteral("tarnquist"));
}

TarnquistApplication* TarnquistApplication::Instance() {
    return qobject_cast<TarnquistApplication*>(QCoreApplication::instance());
}

bool TarnquistApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        widgets::ReportError(std::current_exception());
        return false;
    }
}

void TarnquistApplication::SetHintPause(int ms) {
    if (FHintStyle != nullptr && FHintStyle->pause() == ms) return;
    auto* style = new HintPauseStyle(ms);
    setStyle(style);
    FHintStyle = style;
}
