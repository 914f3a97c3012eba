#include "update/WaitWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/WindowPlacement.h"

TWaitWindow::TWaitWindow(const QString& text, const QFont& font, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblText(new QLabel(text, this)),
      btnCancel(new QPushButton(tr("&Cancel"), this)) {
    setWindowTitle(tr("Please Wait"));
    setWindowModality(Qt::ApplicationModal);
    setFont(font);
    setCursor(Qt::WaitCursor);
    btnCancel->setCursor(Qt::ArrowCursor);
    lblText->setAlignment(Qt::AlignCenter);
    connect(btnCancel, &QPushButton::clicked, this, &TWaitWindow::CancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->addWidget(lblText);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setFixedSize(220, 96);
    widgets::CentreOnScreen(*this, screen());
}

// Escape cancels like the button; the window stays until the request ends.
void TWaitWindow::reject() {
    emit CancelRequested();
}
