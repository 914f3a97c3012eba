#pragma once

#include <QDialog>

class QFont;
class QLabel;
class QPushButton;

// "Please Wait": shown modally while a request runs, with a button (and
// Escape) that asks to cancel it. The request's end closes the window.
class TWaitWindow : public QDialog {
    Q_OBJECT

public:
    TWaitWindow(const QString& text, const QFont& font, QWidget* parent = nullptr);

    void reject() override;

signals:
    void CancelRequested();

private:
    QLabel* lblText;
    QPushButton* btnCancel;
};
