#pragma once

#include <QLineEdit>

#include "engine/spread.h"

// What the calculator's two kinds of numeric field share: a value, and an exit
// event raised each time the user leaves the field for another control of the
// window, whether or not the text changed.
class NumericEdit : public QLineEdit {
    Q_OBJECT

public:
    NumericEdit(const engine::RegionalSettings& regional, QWidget* parent);

    virtual long double Value() const = 0;
    virtual void SetValue(long double value) = 0;

    // The window moved its focus elsewhere while it was inactive or the menu bar
    // had it, so no focus-out reached this field: leave it now, once.
    void LeaveIfEntered();
    // Whether the user changed the text since entering the field and has not left it.
    bool Edited() const { return FEntered && isModified(); }
    // Takes an edited text as leaving the field would, the message and the exit
    // event included; the field goes on as entered if it still has the focus.
    void CommitEdit();

signals:
    void Exit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Takes the text as the new value, shows it and raises Exit.
    virtual void Leave() = 0;
    // The field is entered: by the focus, or again after an edit was committed in it.
    virtual void Enter() {}

    // True from the moment the field takes the focus until it is left.
    bool Entered() const { return FEntered; }
    const engine::RegionalSettings& Regional() const { return FRegional; }
    QChar DecimalMark() const { return QLatin1Char(FRegional.decimalSeparator); }

private:
    engine::RegionalSettings FRegional;
    bool FEntered = false;
};
