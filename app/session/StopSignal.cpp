#include "app/session/StopSignal.h"

#include <csignal>
#include <ctime>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t receivedAtSec = 0;  // the monotonic clock's seconds

/// Tools that stop a program may signal both it and its group: a repeat within this many seconds
/// is the same request, a later one a person who wants out now.
constexpr int kSameRequestSec = 2;

void Received(int signal) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    const auto nowSec = static_cast<std::sig_atomic_t>(now.tv_sec);
    if (received == 0) {
        received = signal;
        receivedAtSec = nowSec;
    } else if (nowSec - receivedAtSec >= kSameRequestSec) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace

void CatchStopSignals() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now{}, before{};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        now.sa_handler = Received;
        sigemptyset(&now.sa_mask);
        now.sa_flags = SA_RESTART;  // a blocked wait goes on: the run ends between two frames
        sigaction(signal, &now, nullptr);
    }
}

int StopSignalReceived() { return received; }

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace app
