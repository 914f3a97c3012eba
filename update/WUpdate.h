#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TWebFileInfo;

// The update wizard: shows the program's version beside the newest one on the
// maker's site, and retrieves the new version when there is one. A new wizard
// is made for every opening; it checks on its first activation and frees
// itself when it closes, so it is always created with new.
class TfrmUpdate : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUpdate(TWebFileInfo& webFileInfo, QWidget* parent = nullptr);

    bool IsUpdateAvailable() const;

public slots:
    void CheckUpdate();
    void RetrieveUpdate();
    void CloseUpdateCenter();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void FormClose();
    QLabel* AddLabel(const char* name, const QString& text, int left, int top,
                     const QColor& colour);
    QLabel* AddCaption(const char* name, const QString& text, int rightEdge, int top);
    QPushButton* AddButton(const char* name, const QString& caption, const QString& hint,
                           const QString& picture, int left, int width);
    void ShowResult();
    void ShowServerValue(QLabel& label, const QString& text);
    int PictureLeftBeside(const QLabel& label) const;
    void FitButtonsToTexts();

    TWebFileInfo& WebFileInfo;
    bool FActivated = false;

    QFrame* Panel1;
    QFrame* Bevel1;
    QLabel* Image1;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* lblApplicationName;
    QLabel* Label2;
    QLabel* lblDeveloper;
    QLabel* Label8;
    QLabel* lblCurrentVersion;
    QLabel* Label10;
    QLabel* lblCurrentCompileDate;
    QLabel* lblUpdateStatus;
    QLabel* Label4;
    QLabel* lblVersion;
    QLabel* Label3;
    QLabel* lblDate;
    QLabel* Label5;
    QLabel* lblReadMe;
    QLabel* Label6;
    QLabel* lblURL;
    QPushButton* btnCheckForUpdate;
    QPushButton* btnRetrieveUpdate;
    QPushButton* btnClose;
};
