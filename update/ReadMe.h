#pragma once

#include <QDialog>

class QFont;
class QPlainTextEdit;
class QPushButton;

// "Read Me": the read-me text of a new version, shown as plain text.
class TReadMe : public QDialog {
    Q_OBJECT

public:
    TReadMe(const QString& text, const QFont& font, QWidget* parent = nullptr);

private:
    QPlainTextEdit* memReadMe;
    QPushButton* btnOk;
};
