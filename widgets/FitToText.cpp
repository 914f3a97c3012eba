#include "widgets/FitToText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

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
    // The room between a button's icon and its text, as the styles draw them.
    constexpr int kIconSpacing = 4;
    button.ensurePolished();
    const bool toolButton = qobject_cast<QToolButton*>(&button) != nullptr;
    const bool pushButton = qobject_cast<QPushButton*>(&button) != nullptr;
    const bool iconBeside = (toolButton || pushButton) && !button.icon().isNull();
    const int iconAndText =
        (iconBeside ? button.iconSize().width() + kIconSpacing : 0) +
        button.fontMetrics()
            .boundingRect(0, 0, kRoom, kRoom, Qt::AlignLeft | Qt::TextShowMnemonic, button.text())
            .width();
    // A tool button draws its text inside its frame, eliding what does not fit.
    if (toolButton)
        return 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) +
               iconAndText;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contentsElement = pushButton ? QStyle::SE_PushButtonContents
                                               : qobject_cast<QCheckBox*>(&button) != nullptr
                                                   ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_RadioButtonContents;
    const QRect contents = button.style()->subElementRect(contentsElement, &option, &button);
    return button.width() - contents.width() + iconAndText;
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
