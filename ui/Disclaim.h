#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The disclaimer: the calculations come with no warranty. Closed only with its OK button.
class TfrmDisclaim : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDisclaim(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* btnClose;

public slots:
    void BtnCloseClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
