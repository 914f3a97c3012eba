#include "ui/HintTracker.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QWidget>

#include "ui/Hint.h"

HintTracker::HintTracker(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::Enter:
            Hover(widget);
            break;
        case QEvent::Leave:
            // Leaving a control puts the mouse over its parent, unless another
            // control's enter event follows and says otherwise.
            Hover(widget->isWindow() ? nullptr : widget->parentWidget());
            break;
        case QEvent::DynamicPropertyChange:
            if (FHovered != nullptr && (widget == FHovered || widget->isAncestorOf(FHovered)))
                Refresh();
            break;
        default:
            break;
    }
    return false;
}

void HintTracker::Hover(QWidget* widget) {
    FHovered = widget;
    Refresh();
}

void HintTracker::Refresh() {
    const QString hint = HintOf(FHovered);
    if (hint == FCurrentHint) return;
    FCurrentHint = hint;
    emit HintChanged(FCurrentHint);
}
