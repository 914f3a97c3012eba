#include "widgets/FixedPointEdit.h"

#include <QKeyEvent>

#include "widgets/NumericValidator.h"

namespace {
// Enough significant digits that any value a double holds is written in full.
constexpr int kPrecision = 15;
}  // namespace

FixedPointEdit::FixedPointEdit(int decimals, const engine::RegionalSettings& regional,
                               QWidget* parent)
    : NumericEdit(regional, parent), FDecimals(decimals) {
    setValidator(
        new NumericValidator({decimals > 0 ? DecimalMark() : QChar(), QChar(), false}, this));
    setText(Display(0));
}

long double FixedPointEdit::Value() const {
    return engine::ParseNumber(text().toStdString(), Regional());
}

void FixedPointEdit::SetValue(long double value) {
    setText(Display(value));
}

void FixedPointEdit::SetRange(double lower, double upper) {
    FLower = lower;
    FUpper = upper;
}

QString FixedPointEdit::Display(long double value) const {
    return QString::fromStdString(
        engine::FixedText(static_cast<double>(value), kPrecision, FDecimals, Regional()));
}

void FixedPointEdit::MoveToDecimals() {
    const qsizetype mark = text().indexOf(DecimalMark());
    if (mark < 0) {
        insert(DecimalMark());
    } else {
        deselect();
        setCursorPosition(static_cast<int>(mark) + 1);
    }
}

void FixedPointEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            break;
    }
    const QString typed = event->text();
    const bool control =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (control || typed.size() != 1 || !typed.front().isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.front();
    if (FDecimals > 0 && c == DecimalMark()) {
        MoveToDecimals();
    } else if (c.isDigit() && c.unicode() < 0x80) {
        QLineEdit::keyPressEvent(event);
    }
    event->accept();
}

void FixedPointEdit::Leave() {
    long double value = 0;
    bool readable = true;
    try {
        value = Value();
    } catch (const engine::ConversionError&) {
        // The calculation that the exit event starts reads the text and reports it.
        readable = false;
    }
    if (readable) {
        setText(Display(value));
        if (FLower != FUpper && (value < FLower || value > FUpper)) emit InvalidEntry();
    }
    emit Exit();
}
