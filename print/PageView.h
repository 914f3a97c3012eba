#pragma once

#include <QAbstractScrollArea>

class TQRPaymentChart;

// Shows one prepared page of the chart, zoomed and scrollable. A fit mode is
// recomputed whenever the area changes size; a fixed percentage stays.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { Fixed, FitPage, FitWidth };

    explicit PageView(QWidget* parent = nullptr);

    void SetChart(const TQRPaymentChart* chart);

    int Zoom() const { return FZoom; }
    ZoomMode Mode() const { return FMode; }
    void SetZoom(int percent);
    void ZoomToFit();
    void ZoomToWidth();

    int PageNumber() const { return FPageNumber; }
    int PageCount() const;
    // Goes to the page, back at the top-left corner; numbers outside the
    // prepared pages are ignored.
    void SetPageNumber(int pageNumber);

    int HorzScrollPosition() const;
    int VertScrollPosition() const;
    void SetHorzScrollPosition(int position);
    void SetVertScrollPosition(int position);

    // The area a page is fitted into.
    QSize FitArea() const;

signals:
    void PagePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSizeF ZoomedPageSize() const;
    QPointF PageOrigin() const;
    void ApplyZoomMode();
    void UpdateScrollRange();

    const TQRPaymentChart* FChart = nullptr;
    int FZoom = 100;
    ZoomMode FMode = ZoomMode::Fixed;
    int FPageNumber = 1;
};
