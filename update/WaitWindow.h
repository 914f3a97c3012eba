#pragma once

#include <QDialog>

class QFont;
class QLabel;

// "Please Wait": shown modally while a request runs. It has no way to cancel;
// the request's own time limits end it.
class TWaitWindow : public QDialog {
    Q_OBJECT

public:
    TWaitWindow(const QString& text, const QFont& font, QWidget* parent = nullptr);

    void reject() override;

private:
    QLabel* lblText;
};
