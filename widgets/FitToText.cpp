#include "widgets/FitToText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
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
    // The room between a push button's icon and its text, as the styles draw them.
    constexpr int kIconSpacing = 4;
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contentsElement = QStyle::SE_RadioButtonContents;
    int iconWidth = 0;
    if (qobject_cast<QCheckBox*>(&button) != nullptr) {
        contentsElement = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QPushButton*>(&button) != nullptr) {
        contentsElement = QStyle::SE_PushButtonContents;
        if (!button.icon().isNull()) iconWidth = button.iconSize().width() + kIconSpacing;
    }
    const QRect contents = button.style()->subElementRect(contentsElement, &option, &button);
    const int textWidth =
        iconWidth +
        button.fontMetrics()
            .boundingRect(0, 0, kRoom, kRoom, Qt::AlignLeft | Qt::TextShowMnemonic, button.text())
            .width();
    return button.width() - contents.width() + textWidth;
}

int FitStackToTexts(std::initializer_list<QLabel*> labels) {
    int growth = 0;
    for (QLabel* label : labels) {
        label->move(label->x(), label->y() + growth);
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            growth += needed - label->height();
            label->resize(label->width(), needed);
        }
    }
    return growth;
}

}  // namespace widgets
