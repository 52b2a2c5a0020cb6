#include "app/session/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t received = 0;

void Received(int signal) { received = signal; }

}  // namespace

void CatchStopSignals() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now{}, before{};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        now.sa_handler = Received;
        sigemptyset(&now.sa_mask);
        // A blocked wait goes on (the run ends between two frames); the next signal is not caught.
        now.sa_flags = SA_RESTART | SA_RESETHAND;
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

void ForgetStopSignal() { received = 0; }

}  // namespace app
