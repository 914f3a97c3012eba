#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;
class PageView;
class TQRPaymentChart;

// The print preview window: shows the prepared payment chart, zooms, pages,
// scrolls and prints it. Created once and reused for every preview.
class TfrmPreview : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPreview(QWidget* parent = nullptr);

    // Shows the prepared chart modally; returns when the window closes.
    void ShowChart(TQRPaymentChart& chart);

    QFrame* Panel1;
    QLabel* Label1;
    QToolButton* bbPrev;
    QToolButton* bbNext;
    QToolButton* bbZoomOut;
    QToolButton* bbZoom100;
    QToolButton* bbZoomIn;
    QToolButton* bbPrint;
    QToolButton* bbClose;
    PageView* QRPreview1;

    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoom100Click();
    void bbZoomInClick();
    void bbPrintClick();
    void bbCloseClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    QToolButton* MakeButton(int left, int width, const QString& icon, const QString& caption,
                            const QString& hint, void (TfrmPreview::*handler)());
    void FormShow();
    void FormActivate();
    void FormClose();
    void FormKeyDown(const QKeyEvent& event);
    bool ScrollByArrowKey(const QKeyEvent& event);
    void PlaceOnScreen();
    void FitButtonsToTexts();
    void KeepRightButtonsAtEnd();
    void ShowZoomButtonsFor(QToolButton* used);
    void GoToFirstPage();
    void GoToLastPage();
    void UpdatePageIndicator();

    TQRPaymentChart* FChart = nullptr;
};
