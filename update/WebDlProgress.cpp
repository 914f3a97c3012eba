#include "update/WebDlProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/GroupedNumber.h"
#include "widgets/WindowPlacement.h"

using widgets::GroupedNumber;

TWebDlProgress::TWebDlProgress(const QFont& font, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblTitle(new QLabel(tr("Downloading Update"), this)),
      pbProgress(new QProgressBar(this)),
      lblBytes(new QLabel(this)),
      btnCancel(new QPushButton(tr("&Cancel"), this)) {
    setWindowTitle(tr("Download Progress"));
    setWindowModality(Qt::ApplicationModal);
    setFont(font);
    setCursor(Qt::WaitCursor);
    btnCancel->setCursor(Qt::ArrowCursor);
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    connect(btnCancel, &QPushButton::clicked, this, &TWebDlProgress::CancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(pbProgress);
    layout->addWidget(lblBytes);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setFixedSize(320, 130);
    widgets::CentreOnScreen(*this, screen());
}

void TWebDlProgress::ShowProgress(qint64 received, qint64 total) {
    if (total < 0) {
        // A bar from 0 to 0 runs as a busy bar: it shows that data arrives, not how much is left.
        pbProgress->setRange(0, 0);
        lblBytes->setText(tr("%1 bytes received.").arg(GroupedNumber(received)));
        return;
    }
    lblBytes->setText(
        tr("%1 of %2 bytes received.").arg(GroupedNumber(received), GroupedNumber(total)));
    if (total > 0) {
        const int percent = int(qMin<qint64>(100, received * 100 / total));
        if (percent > pbProgress->value()) pbProgress->setValue(percent);
    }
}

// Escape cancels the download like the button; the window stays until the transfer ends.
void TWebDlProgress::reject() {
    emit CancelRequested();
}
