#include "update/WUpdate.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "Fonts.h"
#include "Icons.h"
#include "tarnquist_config.h"
#include "update/InfoPage.h"
#include "update/ShownText.h"
#include "update/WebFileInfo.h"
#include "widgets/ErrorHook.h"
#include "widgets/FitToText.h"
#include "widgets/GrowingColumns.h"
#include "widgets/WhitePanel.h"
#include "widgets/WindowPlacement.h"

namespace config = tarnquist::config;

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kSilver(0xc0, 0xc0, 0xc0);

constexpr int kButtonTop = 194;
constexpr int kButtonHeight = 25;
// The least room between a value and the picture.
constexpr int kPictureGap = 6;

// A label sizes itself to its text, as it grows to the right.
void SetLabel(QLabel& label, const QString& text, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    label.setText(text);
    label.adjustSize();
}

}  // namespace

TfrmUpdate::TfrmUpdate(TWebFileInfo& webFileInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      WebFileInfo(webFileInfo) {
    setWindowTitle(tr("%1's Update Wizard").arg(QString::fromUtf8(config::kMakerName)));
    setFont(ArialFont(11));
    setFixedSize(411, 220);

    Panel1 = widgets::AddWhitePanel(this, QRect(6, 6, 399, 186), QFrame::Sunken);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Bevel1 = new QFrame(Panel1);
    Bevel1->setGeometry(1, 1, 397, 184);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(238, 25, 144, 155);
    Image1->setPixmap(ProgramIcon(QStringLiteral("wizard")).pixmap(QSize(144, 155)));

    Label7 = AddLabel("Label7", tr("Current Application"), 17, 14, kBlack);
    Label7->setFont(ArialFont(11, QFont::Bold));
    Label7->adjustSize();
    Label1 = AddCaption("Label1", tr("Application Name:"), 150, 34);
    lblApplicationName = AddLabel("lblApplicationName",
                                  " " + QString::fromUtf8(config::kProgramName), 156, 34, kBlue);
    Label2 = AddCaption("Label2", tr("Developer:"), 150, 53);
    lblDeveloper =
        AddLabel("lblDeveloper", " " + QString::fromUtf8(config::kMakerName), 156, 53, kBlue);
    Label8 = AddCaption("Label8", tr("Your Current Version:"), 150, 72);
    lblCurrentVersion = AddLabel("lblCurrentVersion", tr(" Current Version"), 157, 72, kBlue);
    Label10 = AddCaption("Label10", tr("Current Compile Date:"), 150, 91);
    lblCurrentCompileDate =
        AddLabel("lblCurrentCompileDate", tr(" Current Compile Date"), 157, 91, kBlue);
    lblUpdateStatus = AddLabel("lblUpdateStatus", tr("Update Status:  Unknown"), 17, 123, kBlack);
    lblUpdateStatus->setFont(ArialFont(11, QFont::Bold));
    lblUpdateStatus->adjustSize();
    Label4 = AddCaption("Label4", tr("Newest Version on Server:"), 150, 145);
    lblVersion = AddLabel("lblVersion", tr("Status Unknown"), 157, 145, kSilver);
    Label3 = AddCaption("Label3", tr("New Version Compile Date:"), 150, 163);
    lblDate = AddLabel("lblDate", tr("Status Unknown"), 157, 163, kSilver);

    // The read-me and download addresses are kept on the window but never shown.
    Label5 = AddCaption("Label5", tr("Online Information:"), 332, 95);
    lblReadMe = AddLabel("lblReadMe", tr("Status Unknown"), 339, 96, kSilver);
    Label6 = AddCaption("Label6", tr("Download URL:"), 332, 115);
    lblURL = AddLabel("lblURL", tr("Status Unknown"), 339, 115, kSilver);
    lblReadMe->setFixedWidth(250);
    lblURL->setFixedWidth(250);
    for (QLabel* hidden : {Label5, lblReadMe, Label6, lblURL}) hidden->hide();

    btnCheckForUpdate =
        AddButton("btnCheckForUpdate", tr("Check for &Update"), tr(" Check for Update ..."),
                  QStringLiteral("update-check"), 6, 133);
    btnRetrieveUpdate =
        AddButton("btnRetrieveUpdate", tr(" &Retrieve Update"), tr(" Retrieve Update ..."),
                  QStringLiteral("update-retrieve"), 140, 127);
    btnClose = AddButton("btnClose", tr(" &Close Update Wizard"), tr("Close Update Center"),
                         QStringLiteral("close"), 268, 137);
    FitButtonsToTexts();
    btnCheckForUpdate->hide();
    btnRetrieveUpdate->hide();
    connect(btnCheckForUpdate, &QPushButton::clicked, this,
            widgets::Guarded(this, &TfrmUpdate::CheckUpdate));
    connect(btnRetrieveUpdate, &QPushButton::clicked, this,
            widgets::Guarded(this, &TfrmUpdate::RetrieveUpdate));
    connect(btnClose, &QPushButton::clicked, this,
            widgets::Guarded(this, &TfrmUpdate::CloseUpdateCenter));

    FormCreate();
    widgets::CentreOnScreen(*this, screen());
}

QLabel* TfrmUpdate::AddLabel(const char* name, const QString& text, int left, int top,
                             const QColor& colour) {
    auto* label = new QLabel(Panel1);
    label->setObjectName(QLatin1String(name));
    // Several labels show the server's values, which are text, never markup to draw.
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    SetLabel(*label, text, colour);
    return label;
}

QLabel* TfrmUpdate::AddCaption(const char* name, const QString& text, int rightEdge, int top) {
    QLabel* label = AddLabel(name, text, 0, top, kBlack);
    label->move(rightEdge - label->width(), top);
    return label;
}

QPushButton* TfrmUpdate::AddButton(const char* name, const QString& caption, const QString& hint,
                                   const QString& picture, int left, int width) {
    auto* button = new QPushButton(ProgramIcon(picture), caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, kButtonTop, width, kButtonHeight);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    return button;
}

// A translation's longer captions widen their buttons, and the window with them.
void TfrmUpdate::FitButtonsToTexts() {
    const auto buttons = {btnCheckForUpdate, btnRetrieveUpdate, btnClose};
    widgets::GrowingColumns columns;
    for (QPushButton* button : buttons)
        columns.Add(button->x(), button->width(), widgets::NeededWidth(*button));
    const int growth = columns.Growth();
    if (growth == 0) return;
    for (QPushButton* button : buttons) button->setGeometry(columns.Place(button->geometry()));
    for (QWidget* band : std::initializer_list<QWidget*>{Panel1, Bevel1})
        band->resize(band->width() + growth, band->height());
    setFixedWidth(width() + growth);
}

void TfrmUpdate::FormCreate() {
    SetLabel(*lblCurrentVersion, QString::fromUtf8(config::kVersion), kBlue);
    SetLabel(*lblCurrentCompileDate, QString::fromUtf8(config::kCompileDate), kBlue);
}

bool TfrmUpdate::event(QEvent* event) {
    // Only the first activation checks: the window becomes active again after
    // every message box it shows.
    if (event->type() == QEvent::WindowActivate && !FActivated) {
        FActivated = true;
        QTimer::singleShot(0, this, widgets::Guarded(this, &TfrmUpdate::CheckUpdate));
    }
    return QDialog::event(event);
}

void TfrmUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activateWindow();
}

void TfrmUpdate::CheckUpdate() {
    bool fetched = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        fetched = WebFileInfo.FetchInfo();
    }
    if (!fetched) {
        if (WebFileInfo.Cancelled()) return;
        WebFileInfo.Prompter().Message(
            QMessageBox::NoIcon, QString::fromUtf8(config::kProgramName),
            tr("Get Info failed due to:\n%1").arg(update::Shortened(WebFileInfo.LastError())));
        return;
    }
    ShowResult();
}

void TfrmUpdate::ShowResult() {
    SetLabel(*lblUpdateStatus, tr("Update Information"), kRed);
    ShowServerValue(*lblDate, WebFileInfo.ProductDateStr());
    ShowServerValue(*lblVersion, WebFileInfo.ProductVersion());
    SetLabel(*lblReadMe, WebFileInfo.ProductReadMe(), kBlue);
    SetLabel(*lblURL, WebFileInfo.DownloadURL(), kBlue);
    if (IsUpdateAvailable()) {
        btnRetrieveUpdate->show();
    } else {
        SetLabel(*lblUpdateStatus, tr("No Updated Version Available"), kRed);
    }
}

// A value ends before the picture, cut where it would run into it.
void TfrmUpdate::ShowServerValue(QLabel& label, const QString& text) {
    const int room = PictureLeftBeside(label) - kPictureGap - label.x();
    SetLabel(label, label.fontMetrics().elidedText(text, Qt::ElideRight, room), kBlue);
}

// Where the picture's drawing begins in the rows of `label`: its frame is wider
// than the drawing, which leaves room for a longer value in some rows than others.
int TfrmUpdate::PictureLeftBeside(const QLabel& label) const {
    const QImage picture = Image1->pixmap().toImage();
    const qreal scale = picture.devicePixelRatio();
    const int top = std::max(0, int((label.y() - Image1->y()) * scale));
    const int bottom =
        std::min(picture.height(), int((label.y() + label.height() - Image1->y()) * scale) + 1);
    int left = picture.width();
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < left; ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) {
                left = x;
                break;
            }
        }
    }
    return Image1->x() + int(left / scale);
}

bool TfrmUpdate::IsUpdateAvailable() const {
    return update::IsNewerVersion(config::kVersion, WebFileInfo.ProductVersion().toStdString());
}

void TfrmUpdate::RetrieveUpdate() {
    if (WebFileInfo.Active()) WebFileInfo.ExecuteUpdate();
}

void TfrmUpdate::CloseUpdateCenter() {
    close();
}

void TfrmUpdate::done(int result) {
    QDialog::done(result);
    FormClose();
}

void TfrmUpdate::FormClose() {
    deleteLater();
}
