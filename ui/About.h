#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TUrlLabel;

// The About box: program name, version, compile date, the maker and a link to the
// maker's home page. Closed only with its OK button.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* imgProgramIcon;
    QLabel* ProductName;
    QLabel* lblVersion;
    QLabel* lblCompileDate;
    QLabel* lblCopyright;
    QLabel* lblRights;
    QLabel* lblComments;
    TUrlLabel* UrlLabel;
    QPushButton* btnClose;

public slots:
    void BtnCloseClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
