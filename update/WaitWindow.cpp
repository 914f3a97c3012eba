#include "update/WaitWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "update/WindowPlacement.h"

TWaitWindow::TWaitWindow(const QString& text, const QFont& font, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblText(new QLabel(text, this)) {
    setWindowTitle(QStringLiteral("Please Wait"));
    setWindowModality(Qt::ApplicationModal);
    setFont(font);
    setCursor(Qt::WaitCursor);
    lblText->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(lblText);
    setFixedSize(220, 64);
    update::CentreOnScreen(*this);
}

// Escape must not close it while the request still runs.
void TWaitWindow::reject() {}
