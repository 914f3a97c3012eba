#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

// The window shown while the program starts: borderless, on top, in the middle of
// the screen. Started with its timer running, it closes itself 5000 ms after the
// message loop starts turning and then frees itself.
class TSplashScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShowMs = 5000;

    explicit TSplashScreen(QWidget* parent = nullptr);

    QTimer* Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The picture at this many device pixels: as the build drew it, else drawn now.
    QImage Picture(const QSize& pixels) const;
    void Timer1Timer();
    void FormClose();

    // Kept: start-up paints the window three times (as it shows, when asked to
    // repaint, as the main window appears).
    QImage FPicture;
};
