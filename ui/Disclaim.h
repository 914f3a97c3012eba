#pragma once

#include "ui/OkDialog.h"

class QLabel;

// The disclaimer: the calculations come with no warranty. Closed only with its OK button.
class TfrmDisclaim : public TOkDialog {
    Q_OBJECT

public:
    explicit TfrmDisclaim(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};
