#pragma once

#include "ui/OkDialog.h"

class QLabel;
class TUrlLabel;

// The About box: program name, version, compile date, the maker and a link to the
// maker's home page. Closed only with its OK button.
class TAboutBox : public TOkDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* imgProgramIcon;
    QLabel* ProductName;
    QLabel* lblVersion;
    QLabel* lblCompileDate;
    QLabel* lblCopyright;
    QLabel* lblRights;
    QLabel* lblComments;
    TUrlLabel* UrlLabel;
};
