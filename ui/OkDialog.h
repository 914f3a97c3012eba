#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class QRect;

// A small box without a close box that only its OK button closes (Escape does
// nothing); a close request of the desktop, on log-out, still closes it.
class TOkDialog : public QDialog {
    Q_OBJECT

public:
    explicit TOkDialog(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void BtnCloseClick();

protected:
    // The white raised panel that holds the box's texts.
    void CreatePanel(const QRect& geometry);
    // The " &OK" button: the default button, with the focus.
    void CreateOkButton(const QRect& geometry);
    void keyPressEvent(QKeyEvent* event) override;
};
