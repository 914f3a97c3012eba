#include "print/Preview.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Fonts.h"
#include "Icons.h"
#include "print/PageView.h"
#include "print/Qrchart.h"
#include "tarnquist_config.h"
#include "widgets/ErrorHook.h"
#include "widgets/FitToText.h"
#include "widgets/GrowingColumns.h"

namespace {

constexpr int kPanelHeight = 30;
constexpr int kButtonTop = 3;
constexpr int kButtonHeight = 25;
constexpr int kScrollStep = 50;
// Close keeps this far from the window's right edge, and Print this far from Close.
constexpr int kRightMargin = 10;
constexpr int kRightGap = 2;
constexpr int kZoomLeft = 241;
// The zoom buttons stand this far apart, and at least this far from Print.
constexpr int kZoomGap = 1;

}  // namespace

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmPreview"));
    // Blocks the main window only: the help window stays usable beside it.
    setWindowModality(Qt::WindowModal);
    setFont(ArialFont(11));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(kPanelHeight);

    Label1 = new QLabel(tr("Page 1 of 1"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ArialFont(11, QFont::Bold));
    Label1->move(15, 8);
    Label1->adjustSize();

    bbPrev = MakeButton(115, 39, QStringLiteral("preview-prev"), {}, tr("Display previous page"),
                        &TfrmPreview::bbPrevClick);
    bbNext = MakeButton(155, 39, QStringLiteral("preview-next"), {}, tr("Display next page"),
                        &TfrmPreview::bbNextClick);
    bbZoomOut = MakeButton(kZoomLeft, 84, QStringLiteral("zoom-out"), tr(" Zoom &Out"),
                           tr("Displays full page in window"), &TfrmPreview::bbZoomOutClick);
    bbZoom100 = MakeButton(326, 84, QStringLiteral("zoom-100"), tr(" &100%"),
                           tr("Displays page at actual size"), &TfrmPreview::bbZoom100Click);
    bbZoomIn = MakeButton(411, 84, QStringLiteral("zoom-in"), tr(" Zoom &In"),
                          tr("Fits width of page into window"), &TfrmPreview::bbZoomInClick);
    bbPrint = MakeButton(0, 66, QStringLiteral("print"), tr(" &Print"), tr("Print the document"),
                         &TfrmPreview::bbPrintClick);
    bbClose = MakeButton(0, 66, QStringLiteral("close"), tr(" &Close"), tr("Close Print Preview"),
                         &TfrmPreview::bbCloseClick);
    FitButtonsToTexts();
    bbPrev->setEnabled(false);

    QRPreview1 = new PageView(this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(QRPreview1);
    QRPreview1->setFocus();
    KeepRightButtonsAtEnd();
}

QToolButton* TfrmPreview::MakeButton(int left, int width, const QString& icon,
                                     const QString& caption, const QString& hint,
                                     void (TfrmPreview::*handler)()) {
    auto* button = new QToolButton(Panel1);
    button->setIcon(ProgramIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Like the picture buttons they stand for, they never take the keyboard
    // focus away from the page.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, kButtonTop, width, kButtonHeight);
    connect(button, &QToolButton::clicked, this, widgets::Guarded(this, handler));
    return button;
}

void TfrmPreview::ShowChart(TQRPaymentChart& chart) {
    FChart = &chart;
    QRPreview1->SetChart(&chart);
    exec();
}

bool TfrmPreview::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TfrmPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    // Placed before the first activation too, so the window opens where it belongs.
    PlaceOnScreen();
}

void TfrmPreview::FormShow() {
    setWindowTitle(tr("Print Preview - %1, %2")
                       .arg(QLatin1String(tarnquist::config::kProgramName),
                            QLatin1String(tarnquist::config::kVersion)));
    QRPreview1->SetZoom(100);
    UpdatePageIndicator();
    bbNext->setEnabled(QRPreview1->PageCount() != 1);
    bbZoom100->setEnabled(false);
    bbZoomIn->setEnabled(true);
    bbZoomOut->setEnabled(true);
}

void TfrmPreview::FormActivate() {
    PlaceOnScreen();
}

void TfrmPreview::PlaceOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    resize(area.size() - frameExtra);
    move(area.topLeft());
    KeepRightButtonsAtEnd();
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    KeepRightButtonsAtEnd();
}

// A translation's longer captions widen their buttons; the zoom buttons move
// apart as far as they grew.
void TfrmPreview::FitButtonsToTexts() {
    const auto zoomButtons = {bbZoomOut, bbZoom100, bbZoomIn};
    widgets::GrowingColumns columns;
    for (QToolButton* button : zoomButtons)
        columns.Add(button->x(), button->width(), widgets::NeededWidth(*button));
    for (QToolButton* button : zoomButtons) button->setGeometry(columns.Place(button->geometry()));
    for (QToolButton* button : {bbPrint, bbClose})
        button->resize(std::max(button->width(), widgets::NeededWidth(*button)), button->height());
}

void TfrmPreview::KeepRightButtonsAtEnd() {
    bbClose->move(width() - kRightMargin - bbClose->width(), kButtonTop);
    bbPrint->move(bbClose->x() - kRightGap - bbPrint->width(), kButtonTop);
    // In a window too narrow for their place the zoom buttons close up to the
    // page buttons rather than run into Print.
    const int zoomWidth = bbZoomIn->x() + bbZoomIn->width() - bbZoomOut->x();
    const int zoomLeft = std::clamp(bbPrint->x() - kZoomGap - zoomWidth,
                                    bbNext->x() + bbNext->width() + kRightGap, kZoomLeft);
    const int shift = zoomLeft - bbZoomOut->x();
    for (QToolButton* button : {bbZoomOut, bbZoom100, bbZoomIn})
        button->move(button->x() + shift, kButtonTop);
}

void TfrmPreview::UpdatePageIndicator() {
    Label1->setText(tr("Page %1 of %2").arg(QRPreview1->PageNumber()).arg(QRPreview1->PageCount()));
    Label1->adjustSize();
}

void TfrmPreview::ShowZoomButtonsFor(QToolButton* used) {
    for (QToolButton* button : {bbZoomOut, bbZoom100, bbZoomIn}) button->setEnabled(button != used);
}

void TfrmPreview::bbZoomOutClick() {
    QRPreview1->ZoomToFit();
    ShowZoomButtonsFor(bbZoomOut);
}

void TfrmPreview::bbZoom100Click() {
    QRPreview1->SetZoom(100);
    ShowZoomButtonsFor(bbZoom100);
}

void TfrmPreview::bbZoomInClick() {
    QRPreview1->ZoomToWidth();
    ShowZoomButtonsFor(bbZoomIn);
}

void TfrmPreview::bbPrevClick() {
    if (QRPreview1->PageNumber() > 1) QRPreview1->SetPageNumber(QRPreview1->PageNumber() - 1);
    UpdatePageIndicator();
    bbNext->setEnabled(true);
    if (QRPreview1->PageNumber() == 1) bbPrev->setEnabled(false);
}

void TfrmPreview::bbNextClick() {
    if (QRPreview1->PageNumber() < QRPreview1->PageCount()) {
        QRPreview1->SetPageNumber(QRPreview1->PageNumber() + 1);
    }
    UpdatePageIndicator();
    bbPrev->setEnabled(true);
    if (QRPreview1->PageNumber() == QRPreview1->PageCount()) bbNext->setEnabled(false);
}

void TfrmPreview::GoToFirstPage() {
    QRPreview1->SetPageNumber(1);
    UpdatePageIndicator();
    bbPrev->setEnabled(false);
    bbNext->setEnabled(true);
}

void TfrmPreview::GoToLastPage() {
    QRPreview1->SetPageNumber(QRPreview1->PageCount());
    UpdatePageIndicator();
    bbPrev->setEnabled(true);
    bbNext->setEnabled(false);
}

void TfrmPreview::bbPrintClick() {
    if (!FChart || !FChart->ChooseOutput(this)) return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        FChart->Print();
    }
    close();
}

void TfrmPreview::bbCloseClick() {
    close();
}

// Every way of closing the dialog (Close, the title bar, Escape) ends here.
void TfrmPreview::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmPreview::FormClose() {
    QRPreview1->SetPageNumber(1);
    bbPrev->setEnabled(false);
    QRPreview1->SetHorzScrollPosition(0);
    QRPreview1->SetVertScrollPosition(0);
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
    if (ScrollByArrowKey(*event)) return;
    FormKeyDown(*event);
    QDialog::keyPressEvent(event);
}

void TfrmPreview::FormKeyDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool controlOnly = modifiers == Qt::ControlModifier;
    const int key = event.key();
    if (((key == Qt::Key_PageDown && controlOnly) || key == Qt::Key_End) && bbNext->isEnabled()) {
        GoToLastPage();
    } else if (((key == Qt::Key_PageUp && controlOnly) || key == Qt::Key_Home) &&
               bbPrev->isEnabled()) {
        GoToFirstPage();
    } else if (key == Qt::Key_PageDown && bbNext->isEnabled()) {
        bbNextClick();
    } else if (key == Qt::Key_PageUp && bbPrev->isEnabled()) {
        bbPrevClick();
    }
}

bool TfrmPreview::ScrollByArrowKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            QRPreview1->SetHorzScrollPosition(QRPreview1->HorzScrollPosition() - kScrollStep);
            return true;
        case Qt::Key_Right:
            QRPreview1->SetHorzScrollPosition(QRPreview1->HorzScrollPosition() + kScrollStep);
            return true;
        case Qt::Key_Up:
            QRPreview1->SetVertScrollPosition(QRPreview1->VertScrollPosition() - kScrollStep);
            return true;
        case Qt::Key_Down:
            QRPreview1->SetVertScrollPosition(QRPreview1->VertScrollPosition() + kScrollStep);
            return true;
        default:
            return false;
    }
}
