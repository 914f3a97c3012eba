/*
 * Lays out a fixed-size dialog in pixels: a panel holding three centred, word-wrapped notes, with
 * the OK button beneath. The geometry given first is the minimum design; once the texts and fonts
 * are set, the notes are fitted and the extra height is passed on to the panel, the window and the
 * button.
 */
#include "Disclaim.h"

#include <QLabel>
#include <QPushButton>

#include "Fonts.h"
#include "ui/Hint.h"
#include "widgets/Contrast.h"
#include "widgets/FitToText.h"

namespace {

QLabel* NoteLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(place);
    return label;
}

}  // namespace

TfrmDisclaim::TfrmDisclaim(QWidget* parent) : TOkDialog(parent) {
    setWindowTitle(tr("Disclaimer"));
    setFont(ArialFont(11));
    setFixedSize(224, 159);

    CreatePanel(QRect(0, 0, 224, 131));

    Label1 = NoteLabel(
        Panel1, tr("NOTE:  While effort was made to ensure the accuracy of these calculations,"),
        QRect(11, 8, 198, 28));
    Label2 = NoteLabel(Panel1,
                       tr("there is  NO WARRANTY,  expressed or implied, for the "
                          "accuracy or applicability of this information to your "
                          "particular financial question."),
                       QRect(8, 38, 200, 56));
    // Set before the notes are fitted, since bold text is wider and may wrap onto more lines.
    Label2->setFont(ArialFont(11, QFont::Bold));
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText,
                 widgets::Readable(Qt::red, red.color(Label2->backgroundRole())));
    Label2->setPalette(red);
    Label3 = NoteLabel(Panel1,
                       tr("Please consult your own financial advisor before making "
                          "any financial decision."),
                       QRect(7, 95, 205, 28));

    // A translation's longer notes make the window taller.
    const int growth = widgets::FitStackToTexts({Label1, Label2, Label3});
    Panel1->resize(Panel1->width(), Panel1->height() + growth);
    setFixedSize(width(), height() + growth);
    // The button keeps its 2-pixel gap under the panel: with a growth of 14 the panel ends at 145
    // and the button starts at 147.
    CreateOkButton(QRect(55, 133 + growth, 115, 25));
    SetHint(btnClose, tr("Close Disclaimer window."));
}
