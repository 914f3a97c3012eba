#include "print/PageView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "print/Qrchart.h"

namespace {
// Grey space around the page, and the offset of its shadow, in screen pixels.
constexpr int kMargin = 10;
constexpr int kShadow = 3;
}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PageView::SetChart(const TQRPaymentChart* chart) {
    FChart = chart;
    FPageNumber = 1;
    ApplyZoomMode();
    UpdateScrollRange();
    viewport()->update();
}

int PageView::PageCount() const {
    return FChart ? FChart->PageCount() : 0;
}

void PageView::SetZoom(int percent) {
    FMode = ZoomMode::Fixed;
    FZoom = std::max(1, percent);
    UpdateScrollRange();
    viewport()->update();
}

void PageView::ZoomToFit() {
    FMode = ZoomMode::FitPage;
    ApplyZoomMode();
}

void PageView::ZoomToWidth() {
    FMode = ZoomMode::FitWidth;
    ApplyZoomMode();
}

QSize PageView::FitArea() const {
    return maximumViewportSize();
}

void PageView::ApplyZoomMode() {
    if (FMode == ZoomMode::Fixed || !FChart) return;
    const QSizeF page = FChart->PageSize();
    const QSize area = FitArea();
    const double widthRatio = area.width() / page.width();
    const double heightRatio = area.height() / page.height();
    const double zoom =
        FMode == ZoomMode::FitPage ? 95 * std::min(widthRatio, heightRatio) : 98 * widthRatio;
    FZoom = std::max(1, static_cast<int>(std::lround(zoom)));
    UpdateScrollRange();
    viewport()->update();
}

void PageView::SetPageNumber(int pageNumber) {
    if (pageNumber < 1 || pageNumber > PageCount()) return;
    FPageNumber = pageNumber;
    SetHorzScrollPosition(0);
    SetVertScrollPosition(0);
    viewport()->update();
}

int PageView::HorzScrollPosition() const {
    return horizontalScrollBar()->value();
}
int PageView::VertScrollPosition() const {
    return verticalScrollBar()->value();
}
void PageView::SetHorzScrollPosition(int position) {
    horizontalScrollBar()->setValue(position);
}
void PageView::SetVertScrollPosition(int position) {
    verticalScrollBar()->setValue(position);
}

QSizeF PageView::ZoomedPageSize() const {
    if (!FChart) return {};
    return FChart->PageSize() * (FZoom / 100.0);
}

void PageView::UpdateScrollRange() {
    const QSizeF page = ZoomedPageSize();
    const QSize area = viewport()->size();
    const int width = static_cast<int>(std::ceil(page.width())) + 2 * kMargin;
    const int height = static_cast<int>(std::ceil(page.height())) + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

QPointF PageView::PageOrigin() const {
    const QSizeF page = ZoomedPageSize();
    const double spareWidth = viewport()->width() - page.width();
    const double x =
        spareWidth > 2 * kMargin ? spareWidth / 2 : kMargin - horizontalScrollBar()->value();
    return {std::floor(x), double(kMargin - verticalScrollBar()->value())};
}

void PageView::paintEvent(QPaintEvent*) {
    if (PageCount() == 0) return;
    QPainter painter(viewport());
    const QRectF page(PageOrigin(), ZoomedPageSize());
    painter.fillRect(page.translated(kShadow, kShadow), Qt::black);
    painter.fillRect(page, Qt::white);
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    painter.scale(FZoom / 100.0, FZoom / 100.0);
    FChart->DrawPage(painter, FPageNumber);
    painter.end();
    emit PagePainted();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ApplyZoomMode();
    UpdateScrollRange();
}

// The page view has no keys of its own: the preview window handles paging and
// scrolling for it.
void PageView::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}
