/*
 * Builds the fixed-size About box, placing each widget at pixel coordinates on one panel. Only the
 * comments paragraph may vary in height: it is measured after wrapping, and any excess shifts the
 * visit line and the button and enlarges the panel and window. Text colours pass through a
 * contrast check against the label's background.
 */
#include "About.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "Fonts.h"
#include "resources/Icons.h"
#include "tarnquist_config.h"
#include "ui/Hint.h"
#include "ui/UrlLabel.h"
#include "widgets/Contrast.h"

namespace {

constexpr int kCommentsTop = 114;
constexpr int kVisitTop = 148;
// The least room between the comments and the line below them.
constexpr int kLineGap = 4;

// The label is sized to its text in the font it has at this moment, so a caller that changes the
// font later must call adjustSize() again, as ProductName does.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Changes a copy of the label's palette, so other widgets keep their colours. The requested colour
// is only a wish: Readable gets it along with the background and decides what is used.
void SetTextColor(QLabel* label, const QColor& color) {
    QPalette colored = label->palette();
    colored.setColor(QPalette::WindowText,
                     widgets::Readable(color, colored.color(label->backgroundRole())));
    label->setPalette(colored);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : TOkDialog(parent) {
    using namespace tarnquist::config;
    setWindowTitle(tr("About %1").arg(kProgramName));
    // Set before any label exists, so that the labels inherit this font and are measured with it.
    setFont(SansSerifFont(11));
    setFixedSize(363, 202);

    CreatePanel(QRect(4, 4, 356, 170));

    auto* picture = new QLabel(Panel1);
    picture->setGeometry(207, 11, 144, 155);
    picture->setPixmap(ProgramIcon(QStringLiteral("about")).pixmap(picture->size()));

    imgProgramIcon = new QLabel(Panel1);
    imgProgramIcon->setGeometry(16, 11, 32, 32);
    imgProgramIcon->setPixmap(ProgramIcon(QStringLiteral("tarnquist")).pixmap(32, 32));

    ProductName = PlaceLabel(Panel1, kProgramName, 62, 13);
    ProductName->setFont(ArialFont(19, QFont::Bold));
    ProductName->adjustSize();

    PlaceLabel(Panel1, tr("Version:"), 16, 48);
    lblVersion = PlaceLabel(Panel1, kVersion, 61, 48);
    PlaceLabel(Panel1, tr("Compile Date:"), 16, 63);
    lblCompileDate = PlaceLabel(Panel1, kCompileDate, 90, 63);

    lblCopyright = PlaceLabel(Panel1, tr("Copyright © 2000 %1").arg(kMakerName), 16, 78);
    lblRights = PlaceLabel(Panel1, tr("All rights reserved."), 16, 93);
    SetTextColor(lblCopyright, Qt::gray);
    SetTextColor(lblRights, Qt::gray);

    lblComments = new QLabel(tr("Pellmarrow Software creates award-winning financial "
                                "calculators for consumers."),
                             Panel1);
    lblComments->setWordWrap(true);
    lblComments->setGeometry(16, kCommentsTop, 217, lblComments->heightForWidth(217));
    // A translation's longer comments push the line below them, and the window's
    // foot, down.
    const int growth = std::max(0, lblComments->height() + kLineGap - (kVisitTop - kCommentsTop));
    Panel1->resize(Panel1->width(), Panel1->height() + growth);
    setFixedSize(width(), height() + growth);

    PlaceLabel(Panel1, tr("Visit Pellmarrow at:"), 16, kVisitTop + growth);
    UrlLabel = new TUrlLabel(QUrl(QStringLiteral("%1/").arg(kSiteUrl)), Panel1);
    UrlLabel->move(119, kVisitTop + growth);
    UrlLabel->adjustSize();
    SetHint(UrlLabel, tr(" Click to visit Pellmarrow Software's website ..."));

    CreateOkButton(QRect(124, 176 + growth, 115, 25));
}
