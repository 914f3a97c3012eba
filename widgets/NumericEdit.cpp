#include "widgets/NumericEdit.h"

#include <QFocusEvent>

NumericEdit::NumericEdit(const engine::RegionalSettings& regional, QWidget* parent)
    : QLineEdit(parent), FRegional(regional) {
    // A long text that the user is not editing shows its start, where a
    // negative amount has its sign.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus()) home(false);
    });
}

void NumericEdit::LeaveIfEntered() {
    if (!FEntered || hasFocus()) return;
    FEntered = false;
    Leave();
}

void NumericEdit::CommitEdit() {
    if (!Edited()) return;
    FEntered = false;
    Leave();
    if (hasFocus() && !FEntered) {
        Enter();
        FEntered = true;
    }
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    if (!FEntered) Enter();
    FEntered = true;
    QLineEdit::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window becoming active or a menu opening does not leave the
    // field: it is still the window's focused control when the user comes back.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    if (!FEntered) return;
    FEntered = false;
    Leave();
    home(false);
}
