#include "update/ReadMe.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "widgets/WindowPlacement.h"

TReadMe::TReadMe(const QString& text, const QFont& font, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      memReadMe(new QPlainTextEdit(this)),
      btnOk(new QPushButton(tr("&Ok"), this)) {
    setWindowTitle(tr("Read Me"));
    setFont(font);
    memReadMe->setReadOnly(true);
    memReadMe->setLineWrapMode(QPlainTextEdit::NoWrap);
    memReadMe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memReadMe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memReadMe->setPlainText(text);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memReadMe);
    layout->addLayout(buttons);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(screen->availableGeometry().size() * 4 / 5);
    }
    widgets::CentreOnScreen(*this, screen());
}
