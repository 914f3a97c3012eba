#include "ui/OkDialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

TOkDialog::TOkDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void TOkDialog::CreatePanel(const QRect& geometry) {
    Panel1 = new QFrame(this);
    Panel1->setGeometry(geometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    // Black text on the white panel, also under a dark desktop palette.
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    Panel1->setPalette(white);
}

void TOkDialog::CreateOkButton(const QRect& geometry) {
    btnClose = new QPushButton(QStringLiteral(" &OK"), this);
    btnClose->setGeometry(geometry);
    btnClose->setDefault(true);
    btnClose->setFocus();
    connect(btnClose, &QPushButton::clicked, this, &TOkDialog::BtnCloseClick);
}

void TOkDialog::BtnCloseClick() {
    accept();
}

void TOkDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}
