#include "widgets/FitToText.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace widgets {

namespace {

// The room and flags QLabel measures its size hint in.
constexpr int kRoom = 2000;

QSize TextSize(const QWidget& widget, const QString& text, int flags) {
    return widget.fontMetrics().boundingRect(0, 0, kRoom, kRoom, flags, text).size();
}

}  // namespace

void FitToText(QLabel& label) {
    // The style may still change the font.
    label.ensurePolished();
    const int flags = QStyle::visualAlignment(label.layoutDirection(), label.alignment()) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    label.resize(TextSize(label, label.text(), flags));
}

int TextWidth(QWidget& widget, const QString& text) {
    widget.ensurePolished();
    return TextSize(widget, text, Qt::AlignLeft | Qt::AlignTop).width();
}

int NeededWidth(QAbstractButton& button) {
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool checkBox = qobject_cast<QCheckBox*>(&button) != nullptr;
    const QRect contents = button.style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
    const int textWidth =
        button.fontMetrics()
            .boundingRect(0, 0, kRoom, kRoom, Qt::AlignLeft | Qt::TextShowMnemonic, button.text())
            .width();
    return button.width() - contents.width() + textWidth;
}

}  // namespace widgets
