#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into Received, raised from the event loop, so
// that a logout or a stop of the user's services ends the program the way closing
// its window does. The handler itself only writes the signal's number into a pipe.
// A signal ignored when the program started (nohup) stays ignored; one blocked by
// whoever started the program is let through. Signals are taken from the moment
// of construction, and raised once Start has been called. One instance at a time.
class ExitSignals : public QObject {
    Q_OBJECT

public:
    explicit ExitSignals(QObject* parent = nullptr);
    // Gives the signals back their former handling.
    ~ExitSignals() override;

    // Raises Received from now on, for the signals that came before as well.
    void Start();

    // True once a signal has been taken from the pipe: the program is being ended
    // from outside, with nobody there to answer a message.
    static bool Arrived();

signals:
    void Received(int signal);

private:
    void TakeSignal();

    QSocketNotifier* FNotifier = nullptr;
};
