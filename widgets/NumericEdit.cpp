#include "widgets/NumericEdit.h"

#include <QFocusEvent>

NumericEdit::NumericEdit(const engine::RegionalSettings& regional, QWidget* parent)
    : QLineEdit(parent), regional_(regional) {
    // A long text that the user is not editing shows its start, where a
    // negative amount has its sign.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus()) home(false);
    });
}

void NumericEdit::LeaveIfEntered() {
    if (!entered_ || hasFocus()) return;
    entered_ = false;
    Leave();
}

void NumericEdit::CommitEdit() {
    if (!Edited()) return;
    entered_ = false;
    Leave();
    if (hasFocus() && !entered_) {
        Enter();
        entered_ = true;
    }
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    if (!entered_) Enter();
    entered_ = true;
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
    if (!entered_) return;
    entered_ = false;
    Leave();
    home(false);
}
