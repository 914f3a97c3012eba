#include "ui/Main.h"

#include "tarnquist_config.h"

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("%1, %2").arg(tarnquist::config::kProgramName,
                                                tarnquist::config::kVersion));
}
