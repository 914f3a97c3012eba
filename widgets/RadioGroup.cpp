#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "widgets/FitToText.h"
#include "widgets/RadioLabelStyle.h"

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), FColumns(columns), FGroup(new QButtonGroup(this)) {
    auto* labelStyle = new RadioLabelStyle;
    labelStyle->setParent(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setStyle(labelStyle);
        FGroup->addButton(button, i);
        FButtons.push_back(button);
    }
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked) return;
        KeepTabStopOnSelection();
        emit Click();
    });
    KeepTabStopOnSelection();
}

int RadioGroup::ItemIndex() const {
    return FGroup->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    const QSignalBlocker blocker(FGroup);
    FButtons.at(index)->setChecked(true);
    KeepTabStopOnSelection();
}

// The Tab key enters the group at its selected item (at the first when none is
// selected); the arrow keys move within the group.
void RadioGroup::KeepTabStopOnSelection() {
    const int selected = std::max(ItemIndex(), 0);
    for (int i = 0; i < Count(); ++i)
        FButtons[i]->setFocusPolicy(i == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

namespace {
// The room beside the columns: the frame, and the left margin buttons start at.
constexpr int kSideRoom = 10;
constexpr int kLeftMargin = 8;
}  // namespace

int RadioGroup::NeededWidth() const {
    int widest = 0;
    for (QRadioButton* button : FButtons) widest = std::max(widest, widgets::NeededWidth(*button));
    return widest * FColumns + kSideRoom;
}

// Columns of equal width; the rows share the height below a caption line.
void RadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    const int perColumn = (Count() + FColumns - 1) / FColumns;
    const int textHeight = fontMetrics().height();
    const int buttonWidth = (width() - kSideRoom) / FColumns;
    const int space = height() - textHeight - 5;
    const int buttonHeight = space / perColumn;
    const int topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < Count(); ++i) {
        FButtons[i]->setGeometry((i / perColumn) * buttonWidth + kLeftMargin,
                                 (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                 buttonHeight);
    }
}
