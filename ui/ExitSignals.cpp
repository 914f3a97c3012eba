/*
 * Carries signals from the handler into Qt's event loop through a pipe, because a handler may
 * interrupt any code and cannot safely emit Qt signals. The handler writes one byte per signal;
 * the notifier wakes TakeSignal, which drains the pipe and emits Received. The pipe and saved
 * handlers are shared at file level, as a handler has no object to work with.
 */
#include "ui/ExitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previous{};
bool arrived = false;

void OnSignal(int number) {
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

ExitSignals::ExitSignals(QObject* parent) : QObject(parent) {
    // Without a pipe no handler is installed, and FNotifier stays null, which makes Start and the
    // destructor do nothing. Non-blocking ends keep the handler from hanging on a full pipe and
    // let TakeSignal's loop end on an empty one.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    FNotifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    FNotifier->setEnabled(false);
    connect(FNotifier, &QSocketNotifier::activated, this, &ExitSignals::TakeSignal);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN) continue;
        ::sigaction(kSignals[i], &action, nullptr);
        sigaddset(&handled, kSignals[i]);
    }
    ::pthread_sigmask(SIG_UNBLOCK, &handled, nullptr);
}

ExitSignals::~ExitSignals() {
    if (FNotifier == nullptr) return;
    // The old handlers return before the pipe closes, so OnSignal cannot write to a closed
    // descriptor.
    for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
    arrived = false;
}

void ExitSignals::Start() {
    if (FNotifier != nullptr) FNotifier->setEnabled(true);
}

bool ExitSignals::Arrived() {
    return arrived;
}

void ExitSignals::TakeSignal() {
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        // Set before the emit, so slots already see Arrived as true.
        arrived = true;
        emit Received(byte);
    }
}
