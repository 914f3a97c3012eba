#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Keeps the application's current hint: the hint of the control under the mouse
// (or of its nearest parent with one). Watches every widget's enter and leave
// events, and hint changes of the control under the mouse, and reports each change.
class HintTracker : public QObject {
    Q_OBJECT

public:
    explicit HintTracker(QObject* parent = nullptr);

    const QString& CurrentHint() const { return FCurrentHint; }

signals:
    void HintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hover(QWidget* widget);
    void Refresh();

    QPointer<QWidget> FHovered;
    QString FCurrentHint;
};
