#pragma once

#include <QDialog>

class QFont;
class QLabel;
class QProgressBar;
class QPushButton;

// "Download Progress": how much of the download has arrived, with a button
// that cancels it. The transfer's end closes the window, not the button.
class TWebDlProgress : public QDialog {
    Q_OBJECT

public:
    explicit TWebDlProgress(const QFont& font, QWidget* parent = nullptr);

    // Renews the text; moves the bar forward, never back. `total` is -1 when
    // the server announced no size.
    void ShowProgress(qint64 received, qint64 total);

    void reject() override;

signals:
    void CancelRequested();

private:
    QLabel* lblTitle;
    QProgressBar* pbProgress;
    QLabel* lblBytes;
    QPushButton* btnCancel;
};
