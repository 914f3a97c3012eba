#pragma once

#include <QMainWindow>

// The main window: the calculator panel, the spread grid and the commands around them.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
};
