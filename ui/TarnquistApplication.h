#pragma once

#include <QApplication>
#include <QPointer>

class HintPauseStyle;

// The application object. Every event goes through notify(), so an exception that
// escapes any event handler is caught there and handed to the one application-wide
// error handler (widgets/ErrorHook.h) instead of unwinding through Qt. The commands
// catch at their own entry; this is the last resort.
class TarnquistApplication : public QApplication {
    Q_OBJECT

public:
    TarnquistApplication(int& argc, char** argv);

    // The running application, or nullptr when it is a plain QApplication.
    static TarnquistApplication* Instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // The pause before a control's tooltip shows.
    void SetHintPause(int ms);

private:
    QPointer<HintPauseStyle> FHintStyle;
};
