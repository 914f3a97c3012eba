#pragma once

#include <QFrame>
#include <functional>

class QToolButton;
class TfrmMain;

// The main window's tool bar (Panel2): a raised strip of flat picture buttons,
// each named as in the window's design and running the window's command. Its
// texts are the main window's, translated under its name.
class MainToolBar : public QFrame {
public:
    MainToolBar(TfrmMain& window, QWidget* client);

    // The Print button, offered once a calculation completes.
    void SetPrintingAllowed(bool allowed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* AddToolButton(const char* name, int left, const QString& picture,
                               const QString& accessibleName, const QString& hint,
                               const std::function<void()>& command);

    QToolButton* btnPrint = nullptr;
    QToolButton* btnPrinterSetup = nullptr;
    QToolButton* btnDisclaim = nullptr;
    QToolButton* btnUpdate = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* btnExit = nullptr;
};
