#include "FreshModal.h"

#include <QApplication>

void OwnByActiveWindow(QDialog& dialog) {
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr || owner == &dialog) return;
    dialog.setParent(owner, dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
}
