#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons laid out in columns, filled column by column.
// Click is raised whenever the user changes the selected item, by mouse or keys.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QStringList& items, int columns, QWidget* parent);

    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const { return FButtons.at(index); }
    int Count() const { return static_cast<int>(FButtons.size()); }
    // The width that shows every item's whole text.
    int NeededWidth() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    void KeepTabStopOnSelection();

    int FColumns;
    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FButtons;
};
