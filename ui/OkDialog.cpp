#include "ui/OkDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "widgets/WhitePanel.h"

TOkDialog::TOkDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void TOkDialog::CreatePanel(const QRect& geometry) {
    Panel1 = widgets::AddWhitePanel(this, geometry, QFrame::Raised);
}

void TOkDialog::CreateOkButton(const QRect& geometry) {
    btnClose = new QPushButton(tr(" &OK"), this);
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
